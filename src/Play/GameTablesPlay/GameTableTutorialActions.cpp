/*
 * Runs two lessons as a series of prepared scenes, each replacing cards on the seats and showing
 * the hint that goes with them. Once the table is on the stage, `beginLesson` deals, explains and
 * opens the turn. In the actions lesson the learner's own plays then drive the story through the
 * overrides: the first charge leads to the money requests, the second to the steals, and a steal
 * to the last hint. Three complete sets end either lesson, even in the middle of a play.
 */
#include "Play/GameTablesPlay/GameTableTutorialActions.h"

#include "Play/GameTablesPlay/EndOffers.h"
#include "Rules/CardElement/Cards.h"
#include "Rules/CardElement/TutorialCards.h"

#include <utility>

namespace dudedi {
namespace {

void fillHand(PlayerZKNew& player, const std::vector<Card>& cards) {
    player.seat.hand.doResetCardsOnHand();
    player.seat.hand.doAddCardsToHand(cards);
    player.doRefreshCardsOnHand();
}

void fillTable(PlayerZKNew& player, const std::vector<Card>& cards) {
    player.seat.table.doResetCardsOnTable();
    player.seat.table.doSmartAddCardsToTable(cards);
    player.doRefreshCardsOnTable();
}

} // namespace

GameTableTutorialActions::GameTableTutorialActions(Lesson lesson) : TutorialTable(lesson, {}) {
    // A tap on the pile only renews its count here, because `beginLesson` has already opened the
    // turn.
    centerPile().onTouch(TouchPhase::Ended, [this](const Touch&) { centerPile().doUpdateCenterCardsLeft(); });
    addWinNowFlag([this] { offerWinNow(*this, GameLogicZK::TUTORIAL_GOAL_SETS, [this] { onWinNow(); }); });
    on<AddedToStage>([this](const AddedToStage&) { beginLesson(); });
}

void GameTableTutorialActions::beginLesson() {
    if (intTutorialMode == Lesson::DoActions) {
        dealScene(TutorialCards::getSamplePropertyCards(), TutorialCards::getBasicRentCards());
        showHint(LessonScripts::ASK_FOR_RENT);
    } else {
        dealScene(TutorialCards::getAlmostWinTableCards(), {Cards::PROPERTY_WILD_ALL, Cards::PROPERTY_GREEN});
        showHint(LessonScripts::COMPLETE_THREE_SETS);
    }
    onCardPileTouched();
}

void GameTableTutorialActions::dealScene(const std::vector<Card>& table, const std::vector<Card>& hand) {
    fillTable(localPlayer(), table);
    fillHand(localPlayer(), hand);
    // The opponent is the last seat. Its cards are dealt anew with each scene, so what it paid
    // before does not leave it short for the next request.
    PlayerZKNew& opponent = *players().back();
    fillTable(opponent, TutorialCards::getP2BasicTableCards());
    fillHand(opponent, TutorialCards::getP2BasicHandCards());
}

void GameTableTutorialActions::doCharge(PlayerZKNew& target, const ObjectActionSpecificResult& play) {
    TutorialTable::doCharge(target, play);
    // The payment in the base call tests for a win, which may have disposed the table, so no hint
    // may follow unchecked.
    if (isDisposed() || intTutorialMode != Lesson::DoActions) {
        return;
    }
    // `std::exchange` returns the old flag and sets it, so each step runs once: charge one takes
    // this branch, charge two the next, and a third shows nothing.
    if (!std::exchange(hasDoneRentAction, true)) {
        showHint(LessonScripts::RENT_PAID, [this] { showMoneyRequests(); });
    } else if (!std::exchange(hasDoneBirthdayAction, true)) {
        showSteals();
    }
}

void GameTableTutorialActions::showMoneyRequests() {
    localPlayer().seat.resetMoves();
    localPlayer().doUpdateMovesLeft();
    dealScene(TutorialCards::getSamplePropertyCards(), TutorialCards::getBirthDebtCards());
    showHint(LessonScripts::ASK_FOR_MONEY);
}

void GameTableTutorialActions::showSteals() {
    // Only the hand is replaced; both tables keep what the payments have left on them.
    fillHand(localPlayer(), TutorialCards::getStealCards());
    showHint(LessonScripts::STEAL_A_CARD);
}

void GameTableTutorialActions::doSteal(PlayerZKNew& target, const ObjectActionSpecificResult& play) {
    TutorialTable::doSteal(target, play);
    if (!isDisposed() && intTutorialMode == Lesson::DoActions) {
        showLastHint(LessonScripts::CARD_STOLEN);
    }
}

void GameTableTutorialActions::checkWinner(PlayerZKNew& player) {
    if (player.seat.table.getTotalPropertySetOnTable() >= GameLogicZK::TUTORIAL_GOAL_SETS) {
        endLesson(player.snapshot());
    }
}

void GameTableTutorialActions::doExtraCheckWinner() {
    refreshWinNowFlag(GameLogicZK::TUTORIAL_GOAL_SETS);
}

void GameTableTutorialActions::onWinNow() {
    // The flag also shows when the sets are merely within reach by rearranging, so the cards are
    // sorted before the snapshot is taken.
    localPlayer().doAISmartRefreshCardsOnTable();
    endLesson(localPlayer().snapshot());
}

} // namespace dudedi
