/*
 * Builds each move in layers: withCards fills in type, mover, target and cards, withTable adds the
 * mover's table as text, and withBothTables adds the target's. The public functions pick the type
 * and the layer, then set what is left, such as the amount, the winner or the steal. Tables are
 * turned into text during the call, so a seat has to be changed before its move is built.
 */
#include "Play/P2PLAN/Table/Moves.h"

#include "Rules/CardElement/Cards.h"

namespace dudedi::Moves {
namespace {

ZKLANMove withCards(std::string_view type, std::string mover, std::string target, std::vector<Card> cards) {
    ZKLANMove move = ZKLANMove::make(type, std::move(mover));
    move.ToTargetPlayer = std::move(target);
    move.GameMoveCards = std::move(cards);
    return move;
}

ZKLANMove withTable(std::string_view type, const Seat& mover, std::string target, std::vector<Card> cards) {
    ZKLANMove move = withCards(type, mover.strPlayer, std::move(target), std::move(cards));
    move.strCashOnTableOfFromPlayer = mover.table.getCashActionCardsInString();
    move.strPropertyOnTableOfFromPlayer = mover.table.getPropertyCardsInString();
    return move;
}

ZKLANMove withBothTables(std::string_view type, const Seat& striker, const Seat& target,
                         std::vector<Card> cards) {
    ZKLANMove move = withTable(type, striker, target.strPlayer, std::move(cards));
    move.strCashOnTableOfToPlayer = target.table.getCashActionCardsInString();
    move.strPropertyOnTableOfToPlayer = target.table.getPropertyCardsInString();
    return move;
}

} // namespace

// The mover is named as its own target.
ZKLANMove toTable(const Seat& mover, std::vector<Card> cards) {
    return withTable(ZKLANMove::MOVE_CARD_TO_TABLE, mover, mover.strPlayer, std::move(cards));
}

ZKLANMove pass(std::string mover) {
    return withCards(ZKLANMove::MOVE_ACTION_PASS, std::move(mover), "", {Cards::ACTION_PASS});
}

ZKLANMove discard(std::string mover, std::vector<Card> cards) {
    return withCards(ZKLANMove::MOVE_DISCARD_CARD, std::move(mover), "", std::move(cards));
}

ZKLANMove endNow(std::string mover, std::string winner) {
    ZKLANMove move = ZKLANMove::make(ZKLANMove::MOVE_CARD_FINISH_END, std::move(mover));
    move.strWinnerPlayer = std::move(winner);
    return move;
}

ZKLANMove askRent(std::string striker, std::string target, int amount, std::vector<Card> cards) {
    ZKLANMove move =
        withCards(ZKLANMove::MOVE_ACTION_ASK_RENT, std::move(striker), std::move(target), std::move(cards));
    move.intRentAmt = amount;
    return move;
}

// The striker stays the From side although the payer answers, so the payer's table goes into the
// To fields.
ZKLANMove payRent(const Seat& striker, const Seat& payer, std::vector<Card> cards) {
    return withBothTables(ZKLANMove::MOVE_ACTION_PAY_RENT, striker, payer, std::move(cards));
}

ZKLANMove refuseRent(const Seat& striker, std::string target, int amount) {
    ZKLANMove move =
        withTable(ZKLANMove::MOVE_ACTION_NO_RENT, striker, std::move(target), {Cards::ACTION_NO});
    move.intRentAmt = amount;
    return move;
}

// exchangeOf gives the ask, pay and no types that belong to this steal, so the three steal
// functions stay matched.
ZKLANMove askSteal(std::string striker, std::string target, const Steal& steal) {
    ZKLANMove move =
        withCards(ZKLANMove::exchangeOf(steal).ask, std::move(striker), std::move(target), {steal.action});
    move.setSteal(steal);
    return move;
}

// Sends both resulting tables instead of the steal's details, which the ask and the refusal carry.
ZKLANMove paySteal(const Seat& striker, const Seat& target, const Steal& steal) {
    return withBothTables(ZKLANMove::exchangeOf(steal).pay, striker, target, {steal.action});
}

ZKLANMove refuseSteal(std::string striker, std::string target, const Steal& steal) {
    ZKLANMove move =
        withCards(ZKLANMove::exchangeOf(steal).no, std::move(striker), std::move(target), {Cards::ACTION_NO});
    move.setSteal(steal);
    return move;
}

// Takes the ask by value and keeps its target, amount and steal: an ask for 5 goes out again for
// 5, with no cards and intActionRepeat at 1.
ZKLANMove repeated(ZKLANMove ask) {
    ask.GameMoveCards.clear();
    ask.intActionRepeat = 1;
    return ask;
}

} // namespace dudedi::Moves
