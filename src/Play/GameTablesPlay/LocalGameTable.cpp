/*
 * Carries out turns and plays where everything happens on one device, with no answer to wait for.
 * A play moves cards between the seats' tables, then the views are redrawn and the win is tested;
 * used cards go to the consumed pile through `doWhenActionMovesAreConsumed`. The two win hooks do
 * nothing in this class, so a derived table decides what winning means. Whatever changes the
 * human's table or moves should end by calling them.
 */
#include "Play/GameTablesPlay/LocalGameTable.h"

#include "Rules/Computer/Payment.h"
#include "Rules/Seat/Exchange.h"

namespace dudedi {

LocalGameTable::LocalGameTable(const FlowStyle& style, bool isHard) : GameTable(style), isHard(isHard) {
    on<TableCardsMovement>([this](const TableCardsMovement&) { onTableCardMoved(); });
}

void LocalGameTable::beginTurnOf(PlayerZKNew& player, bool partial) {
    CardPiles& piles = centerPile().piles;
    Hand& hand = player.seat.hand;
    player.seat.resetMoves();
    // The hand is counted before the draw: a hand of 0 gets five cards, while a hand of 1 gets two
    // and holds 3.
    hand.doAddCardsToHand(hand.getTotalCards() == 0 ? piles.doGet5Cards(partial)
                                                    : piles.doGet2Cards(partial));
    player.doRefreshCardsOnHand();
}

void LocalGameTable::beginHumanTurn() {
    beginTurnOf(localPlayer(), false);
    localPlayer().setTouchable(true);
    localPlayer().doUpdateMovesLeft();
}

void LocalGameTable::performAIPayValue(PlayerZKNew& requestor, PlayerZKNew& target, int amount) {
    doPayCards(target.seat.table, requestor.seat.table,
               doAIPayCashFirstSmart(target.seat.table, amount, isHard));
    // A computer's table is rearranged to make the most of what it received, but the human's is
    // left as laid. The human may therefore hold sets not yet put together, which is why the flag
    // is refreshed below for the human alone.
    const bool isPaidToHuman = requestor.place.isMainPlayer();
    if (isPaidToHuman) {
        requestor.doRefreshCardsOnTable();
    } else {
        requestor.doAISmartRefreshCardsOnTable();
    }
    target.doRefreshCardsOnTable();
    checkWinner(requestor);
    if (isPaidToHuman) {
        doExtraCheckWinner();
    }
}

void LocalGameTable::onTableCardMoved() {
    localPlayer().updatePlayerStatus();
    checkWinner(localPlayer());
    doExtraCheckWinner();
}

void LocalGameTable::onCardsLaid(const std::vector<Card>&) {
    localPlayer().doUpdateMovesLeft();
    checkWinner(localPlayer());
    doExtraCheckWinner();
}

void LocalGameTable::doCharge(PlayerZKNew& target, const ObjectActionSpecificResult& play) {
    performAIPayValue(localPlayer(), target, play.intAmt);
    doResumeP1ActionOnEveryTarget();
}

void LocalGameTable::doSteal(PlayerZKNew& target, const ObjectActionSpecificResult& play) {
    doHandlePlayerRequest(target, play);
}

void LocalGameTable::doHandlePlayerRequest(PlayerZKNew& target, const ObjectActionSpecificResult& play) {
    PlayerZKNew& me = localPlayer();
    // `value()` demands a result, so only a play that really is a steal may come here.
    doStealCards(me.seat.table, target.seat.table, getSteal(play).value(), Thief::Human);
    doWhenActionMovesAreConsumed(play);
    me.doRefreshCardsOnTable();
    target.doRefreshCardsOnTable();
    // The win is tested last, since it can dispose the table that the steps above still use.
    checkWinner(me);
}

void LocalGameTable::doPass(const ObjectActionSpecificResult& play) {
    // The draw comes before the played card reaches the consumed pile, so that card cannot be one
    // of the two drawn.
    localPlayer().seat.hand.doAddCardsToHand(centerPile().piles.doGet2Cards());
    centerPile().doUpdateCenterCardsLeft();
    doWhenActionMovesAreConsumed(play);
}

void LocalGameTable::doWhenActionMovesAreConsumed(const ObjectActionSpecificResult& play) {
    GameTable::doWhenActionMovesAreConsumed(play);
    localPlayer().doUpdateMovesLeft();
    centerPile().piles.doAddCardsIntoConsumedCardPile(getCardsOfPlay(play));
    doExtraCheckWinner();
}

} // namespace dudedi
