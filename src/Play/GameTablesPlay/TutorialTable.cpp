/*
 * Builds a two-seat practice table where both seats hold the same cards, and shows hints as
 * callouts that point at parts of it. The strip stays closed until the pile is touched, which also
 * begins the learner's turn. A lesson ends through the last hint's "OK" or a direct call of
 * `endLesson`; both ways record the lesson, bubble one event and dispose of the table.
 */
#include "Play/GameTablesPlay/TutorialTable.h"

#include "Board/Basics/Alerts.h"
#include "Board/Basics/Timings.h"
#include "Board/GameAssets/Sounds.h"
#include "Rules/Settings/DataCenter.h"
#include "Rules/Settings/SeatLabels.h"

namespace dudedi {
namespace {

constexpr int TUTORIAL_PLAYERS = 2;
constexpr FlowStyle TUTORIAL_STYLE{
    .showing = {.seconds = GameLogicZK::CARD_FADE_OUT_TIME,
                .endAlpha = 0,
                .fade = Transition::Linear,
                .slide = Transition::EaseInOut},
    .popUpY = 100,
    .isMoveLimitChecked = false,
};

} // namespace

TutorialTable::TutorialTable(Lesson lesson, const std::vector<Card>& hand)
    : LocalGameTable(TUTORIAL_STYLE, GameSettingNew().isHard), intTutorialMode(lesson) {
    for (int i = 0; i < TUTORIAL_PLAYERS; ++i) {
        Seat seat{GameLogicZK::getPlayerLabelFromSeqNo(i)};
        seat.hand.doAddCardsToHand(hand);
        addPlayer(std::move(seat), {i, TUTORIAL_PLAYERS}, i, /*isTutorial=*/true);
    }
}

bool TutorialTable::isOpenForPlay(PlayArea area) const {
    return isGameStarted || area != PlayArea::Strip;
}

void TutorialTable::onCardPileTouched() {
    isGameStarted = true;
    beginHumanTurn();
    Sounds::playNext();
}

void TutorialTable::showHint(const Hint& hint, std::function<void()> onOK) {
    AlertContent content{std::string(hint.title), std::string(hint.message)};
    // Only a hint that "OK" may close gets the button; the close handler below compares against
    // the same label.
    if (hint.closesOn != Hint::ClosesOn::TouchOutside) {
        content.buttons = {"OK"};
    }
    showCallout(*this, std::move(content),
                {.origin = findPart(hint.pointsAt).stageBounds(),
                 .side = hint.pointsAt == Hint::PointsAt::Strip ? CalloutSide::Below : CalloutSide::Above,
                 .closesOnTouchOutside = hint.closesOn != Hint::ClosesOn::OK,
                 .onClose = [onOK = std::move(onOK)](const std::string& label) {
                     // Closing by a touch outside must not count as consent, so the label is
                     // checked. `onOK` is empty by default, and calling an empty std::function
                     // would throw.
                     if (label == "OK" && onOK) {
                         onOK();
                     }
                 }});
}

const Node& TutorialTable::findPart(Hint::PointsAt part) const {
    const PlayerZKNew& learner = localPlayer();
    switch (part) {
    case Hint::PointsAt::Table: return learner.objPlayerTableCardGroupNew;
    case Hint::PointsAt::Hand: return learner.objPlayerHandCardGroupNew;
    case Hint::PointsAt::MovesText: return learner.txtMovesStatus;
    case Hint::PointsAt::SetsText: return learner.txtPropertyOnTable;
    case Hint::PointsAt::Pile: return centerPile();
    // The strip leaves the switch for the return below, which also gives the function a result on
    // every path.
    case Hint::PointsAt::Strip: break;
    }
    return centerStrip();
}

void TutorialTable::showLastHint(const Hint& hint, std::function<void()> tidyUp) {
    showHint(hint, [this, tidyUp = std::move(tidyUp)] {
        // The tidying runs before `endLesson`, because that disposes of the table.
        if (tidyUp) {
            tidyUp();
        }
        Sounds::playCorrect();
        endLesson(std::nullopt);
    });
}

void TutorialTable::endLesson(std::optional<SeatSnapshot> winner) {
    DataCenter::setTutorialStatus(static_cast<int>(intTutorialMode));
    // The event carries the winner, if there is one, and goes out before `dispose`, while the
    // table is still in place to send it.
    bubble(DoneEachTutorial{std::move(winner)});
    dispose();
}

} // namespace dudedi
