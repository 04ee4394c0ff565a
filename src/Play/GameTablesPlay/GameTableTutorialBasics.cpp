/*
 * Leads the learner through two lessons, chosen when the table reaches the stage. The look at the
 * table is a chain in which closing one hint calls the method that shows the next, with the
 * blinking frames passed along. The lesson on moving cards waits for the learner instead: a tap on
 * the pile, a card laid and a completed set each bring the next hint, and two flags keep the later
 * ones from appearing twice.
 */
#include "Play/GameTablesPlay/GameTableTutorialBasics.h"

#include "Board/Basics/Alerts.h"
#include "Rules/CardElement/TutorialCards.h"

#include <utility>

namespace dudedi {

GameTableTutorialBasics::GameTableTutorialBasics(Lesson lesson)
    : TutorialTable(lesson, TutorialCards::getP1CardsByTutorial(static_cast<int>(lesson))) {
    on<AddedToStage>([this](const AddedToStage&) {
        if (intTutorialMode == Lesson::BasicInfo) {
            showWelcome();
        } else {
            beginMoveCards();
        }
    });
}

void GameTableTutorialBasics::showWelcome() {
    showAlert(
        *this,
        {std::string(LessonScripts::WELCOME_TITLE), std::string(LessonScripts::WELCOME_MESSAGE), {"OK"}},
        [this](const std::string&) { showRegions(); });
}

void GameTableTutorialBasics::showRegions() {
    localPlayer().doShowTableFrameBlinking();
    localPlayer().doShowHandFrameBlinking();
    showHint(LessonScripts::YOUR_REGIONS, [this] { showHand(); });
}

// The hand's frame is still blinking from `showRegions`, so stopping the table's frame leaves the
// hand as the only one marked.
void GameTableTutorialBasics::showHand() {
    localPlayer().doStopTableFrameBlinking();
    showHint(LessonScripts::YOUR_HAND, [this] { showTable(); });
}

void GameTableTutorialBasics::showTable() {
    localPlayer().doShowTableFrameBlinking();
    localPlayer().doStopHandFrameBlinking();
    showHint(LessonScripts::YOUR_TABLE, [this] { showStrip(); });
}

void GameTableTutorialBasics::showStrip() {
    centerPile().setVisible(false);
    centerStrip().showBlinking();
    localPlayer().doStopTableFrameBlinking();
    showLastHint(LessonScripts::THE_STRIP, [this] { centerStrip().stopBlinking(); });
}

void GameTableTutorialBasics::beginMoveCards() {
    centerPile().onTouch(TouchPhase::Ended, [this](const Touch&) { onCenterCardTouched(); });
    for (PlayerZKNew* each : players()) {
        each->onTouch(TouchPhase::Ended, [this](const Touch& touch) { onSeatTouchEnded(touch); });
    }
    showHint(LessonScripts::TOUCH_THE_PILE);
    centerPile().showBlinking();
}

void GameTableTutorialBasics::onCenterCardTouched() {
    // Only a tap before the game has started opens the turn and shows the hints; later taps just
    // renew the count.
    if (!isGameStarted) {
        showHint(LessonScripts::A_NEW_TURN, [this] { showHint(LessonScripts::LAY_A_CARD); });
        onCardPileTouched();
    }
    centerPile().doUpdateCenterCardsLeft();
}

void GameTableTutorialBasics::onCardsLaid(const std::vector<Card>& cards) {
    TutorialTable::onCardsLaid(cards);
    // The base class handles every card laid, but only the first one brings the praise and the
    // scene with the wilds.
    if (!std::exchange(hasLiftCardHintDisplayed, true)) {
        showHint(LessonScripts::CARD_LAID, [this] { showWilds(); });
    }
}

void GameTableTutorialBasics::showWilds() {
    PlayerZKNew& learner = localPlayer();
    // The cards laid so far are cleared away, so the learner faces just the sample that the next
    // hint describes.
    learner.seat.table.doResetCardsOnTable();
    learner.seat.table.doAddCardsToTable(TutorialCards::getSamplePropertyCards());
    learner.doRefreshCardsOnTable();
    showHint(LessonScripts::MOVE_THE_WILDS);
}

void GameTableTutorialBasics::onSeatTouchEnded(const Touch& touch) {
    // The flag is tested last because the test also sets it. A touch that comes with no complete
    // set stops earlier and leaves the hint available for a later touch.
    if (touch.position.y <= PlayerZKNew::LOWEST_SEAT_TOUCH_Y &&
        localPlayer().seat.table.getTotalPropertySetOnTable() > 0 &&
        !std::exchange(hasMovedWildPropertyHintDisplayed, true)) {
        showLastHint(LessonScripts::SET_COMPLETED);
    }
}

} // namespace dudedi
