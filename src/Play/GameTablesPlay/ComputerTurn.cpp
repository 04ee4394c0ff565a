/*
 * Runs a computer player's turn as a chain of callbacks on the table. After a short pause it picks
 * a target, has the rules decide on a move, shows that move, and resolves it once its cards have
 * been shown. Each outcome leads back either to the next waiting target or to a new decision,
 * until no move is left; then surplus cards are discarded and the turn goes back to the table. The
 * current player, move and waiting targets are kept in members, because a pop-up for the human
 * breaks the chain and the answer arrives later as an event.
 */
#include "Play/GameTablesPlay/ComputerTurn.h"

#include "Board/GameAssets/Sounds.h"
#include "Board/GamePopUp/AIRequestMoneyZK2.h"
#include "Board/GamePopUp/SayNo2.h"
#include "Board/GameRegion/FloatingAmount.h"
#include "Play/GameTablesPlay/GameTableNew.h"
#include "Rules/CardElement/Cards.h"
#include "Rules/Computer/Discard.h"
#include "Rules/Computer/MoveDecision.h"
#include "Rules/Computer/TargetChoice.h"
#include "Rules/Seat/Exchange.h"

namespace dudedi {
namespace {

constexpr double THINKING_SECONDS = 1;
constexpr float AI_ACTION_CARD_START_X = 170;
constexpr float AI_ACTION_CARD_INTERVAL_X = 100;
constexpr float AI_ACTION_CARD_START_Y = 300;
constexpr int CARD_SLOTS = 3;

bool isPlayedAsAction(const ObjectInterm& move) {
    return move.strMainActionCard->isActionCard && move.isServedAsAction;
}

/// Neither played nor laid on the table.
bool isThrownAway(const ObjectInterm& move) {
    // A property add-on that is not served as an action is excluded, since it stays in play.
    return !move.isServedAsAction && !move.strMainActionCard->isPropertyAddOn;
}

} // namespace

// These two events are how a suspended turn goes on: nothing else here resumes the chain after a
// pop-up. Both handlers hold `this`, so the object must last as long as the table can deliver
// them.
ComputerTurn::ComputerTurn(GameTableNew& table) : table(table) {
    table.on<CloseSayNo>([this](const CloseSayNo& answer) { onCloseSayNo(answer); });
    table.on<CloseAIRequest>([this](const CloseAIRequest& answer) { onCloseAIRequest(answer); });
}

void ComputerTurn::begin(PlayerZKNew& player) {
    computer = &player;
    table.beginTurnOf(player, isDrawPartial());
    table.delayCall(THINKING_SECONDS, [this] { doAILogics(); });
}

bool ComputerTurn::isDrawPartial() const {
    return !table.setting().isHard;
}

void ComputerTurn::doAILogics() {
    if (!computer->seat.hand.hasEnoughMovesForAI()) {
        endTurn();
        return;
    }
    PlayerZKNew& target = chooseTarget();
    decideAIMove(computer->seat, target.seat.table);
    if (computer->seat.hasNoIntermediateCards()) {
        endTurn();
    } else {
        doShowAIMovesCardUI(target);
    }
}

// The rules see only seats, so their choice is turned back into a player by its label. Labels must
// therefore differ between seats.
PlayerZKNew& ComputerTurn::chooseTarget() const {
    std::vector<const Seat*> opponents;
    for (const PlayerZKNew* other : table.players()) {
        if (other != computer) {
            opponents.push_back(&other->seat);
        }
    }
    return table.player(GameLogicZK::decideTargetPlayer2(opponents, table.setting().isHard)->strPlayer);
}

// Shows one move and puts its cards where they belong. The callback given to showPlayedCards
// carries the turn on, whichever branch is taken below.
void ComputerTurn::doShowAIMovesCardUI(PlayerZKNew& chosenTarget) {
    move = computer->seat.arrIntermediateCards.front();
    computer->seat.arrIntermediateCards.pop_front();

    std::vector<Card> riders;
    if (move->strSubActionCard) {
        riders.push_back(*move->strSubActionCard);
    }
    table.centerPile().piles.doAddCardsIntoConsumedCardPile(riders);

    // The count runs on from move to move and turn to turn, so cards appear at x = 170, 270, 370
    // and then 170 again.
    const int slot = countAIDisplayCards++ % CARD_SLOTS;
    table.showPlayedCards(move->strMainActionCard, riders,
                          {AI_ACTION_CARD_START_X + slot * AI_ACTION_CARD_INTERVAL_X, AI_ACTION_CARD_START_Y},
                          {table.setting().numCardFadeBySec}, [this] { doResumeAIActionOnEveryTarget(); });
    if (move->intMoneyRequest != 0) {
        table.add<ShowAIRentValue>(move->intMoneyRequest);
    }

    if (isPlayedAsAction(*move)) {
        playAgainst(chosenTarget);
        return;
    }
    Sounds::playMoveSound();
    // Such a card is put out of the game, not on the consumed pile where a played action goes.
    if (isThrownAway(*move)) {
        table.putOutOfGame({move->strMainActionCard});
    }
}

void ComputerTurn::playAgainst(PlayerZKNew& chosenTarget) {
    Sounds::playActionSound();
    table.centerPile().piles.doAddCardIntoConsumedCardPile(move->strMainActionCard);
    // An action for all queues everyone but the computer: players 0, 1 and 3 when player 2 of four
    // is playing. Otherwise just the chosen target is queued, even for a Pass, because an empty
    // queue would make the next step skip the draw.
    for (PlayerZKNew* other : table.players()) {
        if (move->isAttackMany ? other != computer : other == &chosenTarget) {
            arrTargetsFromAI.push_back(other);
        }
    }
}

void ComputerTurn::doResumeAIActionOnEveryTarget() {
    // The game may have ended since this step was scheduled. Stopping here keeps a finished table
    // from getting further pop-ups or moves.
    if (table.isDisposed()) {
        return;
    }
    computer->doRefreshCardsOnHand();
    // An empty queue means that the move is complete, or that it was no action and never had a
    // target.
    if (arrTargetsFromAI.empty()) {
        computer->doAISmartRefreshCardsOnTable();
        doAILogics();
        return;
    }
    PlayerZKNew& target = *arrTargetsFromAI.front();
    arrTargetsFromAI.pop_front();

    if (const std::optional<Steal> steal = getSteal(move.value())) {
        attemptSteal(target, *steal);
    } else if (move->intMoneyRequest > 0) {
        requestMoney(target);
    } else if (move->strMainActionCard->isPass) {
        drawForPass();
    } else {
        doAILogics();
    }
}

// A human who holds a No is asked whether to use it, and the turn waits for onCloseSayNo. A
// computer that holds one uses it without a choice.
void ComputerTurn::attemptSteal(PlayerZKNew& target, const Steal& steal) {
    if (!target.seat.hand.hasActionNoCard()) {
        carryOutSteal(target, steal);
    } else if (target.place.isMainPlayer()) {
        table.showPopUp<SayNo2>(steal, computer->label(), target.seat);
    } else {
        table.alertSayNo(target);
        doResumeAIActionOnEveryTarget();
    }
}

void ComputerTurn::carryOutSteal(PlayerZKNew& target, const Steal& steal) {
    doStealCards(computer->seat.table, target.seat.table, steal, Thief::Computer);
    target.doRefreshCardsOnTable();
    computer->doRefreshCardsOnTable();
    table.doExtraCheckWinner();
    doAILogics();
}

void ComputerTurn::requestMoney(PlayerZKNew& target) {
    const int amount = move.value().intMoneyRequest;
    // Only a human with something of value on the table gets to choose the payment. Everyone else
    // is settled at once, and the next target follows without a wait.
    if (target.place.isMainPlayer() && target.seat.table.hasValue()) {
        table.showPopUp<AIRequestMoneyZK2>(amount, computer->label(), target.seat);
    } else {
        table.performAIPayValue(*computer, target, amount);
        doResumeAIActionOnEveryTarget();
    }
}

void ComputerTurn::drawForPass() {
    computer->seat.hand.doAddCardsToHand(table.centerPile().piles.doGet2Cards(isDrawPartial()));
    table.centerPile().doUpdateCenterCardsLeft();
    computer->doRefreshCardsOnHand();
    doAILogics();
}

void ComputerTurn::onCloseSayNo(const CloseSayNo& answer) {
    if (answer.is_using_no) {
        table.playHumansNo();
        doResumeAIActionOnEveryTarget();
    } else {
        // The victim is always the local player, since attemptSteal asks nobody else.
        carryOutSteal(table.localPlayer(), answer.obj_detail);
    }
}

void ComputerTurn::onCloseAIRequest(const CloseAIRequest& answer) {
    PlayerZKNew& human = table.localPlayer();
    if (answer.is_no) {
        // A No to a money request is neither recorded nor discarded.
        human.seat.hand.removeSayNoOnHand();
        table.putOutOfGame({Cards::ACTION_NO});
        human.doRefreshCardsOnHand();
    } else {
        doPayCards(human.seat.table, computer->seat.table, answer.arr_selected);
        computer->doAISmartRefreshCardsOnTable();
        human.doRefreshCardsOnTable();
        table.doExtraCheckWinner();
    }
    doResumeAIActionOnEveryTarget();
}

void ComputerTurn::endTurn() {
    const int surplus = computer->seat.hand.getSurplus();
    if (surplus > 0) {
        doAnimateAIDiscardingCard(surplus);
    } else {
        beReadyToChangeTurn();
    }
}

void ComputerTurn::doAnimateAIDiscardingCard(int count) {
    // The cards leave the hand only when the flight has ended, and the turn changes after that, so
    // the discard is complete before anyone else plays.
    table.showDiscardFlight(*computer, [this, count] {
        table.putOutOfGame(doAIDiscardCards(computer->seat.hand, count));
        beReadyToChangeTurn();
    });
}

void ComputerTurn::beReadyToChangeTurn() {
    computer->doRefreshCardsOnHand();
    // This check can end the game and dispose the table, so the turn is handed on only if the
    // table is still there.
    table.checkWinner(*computer);
    if (!table.isDisposed()) {
        table.doLetComputerChangeTurn();
    }
}

} // namespace dudedi
