/*
 * Decides which moves of a network game count, and keeps piles, hand counts, tables and the ball
 * in step with them. A move enters through `apply`: `accepts` checks it, then cards are drawn and
 * spent, the charge is followed, the tables are stored and the ball is passed, and the completed
 * move is given back for relaying. Three optional records carry state from one move to the next:
 * the open ask, the open charge and the payment still to be acknowledged. Nothing is accepted
 * until `chooseWhoStarts` has run.
 */
#include "Play/P2PLAN/Host/GameAuthority.h"

#include "Rules/Settings/Chance.h"
#include "Rules/Settings/Limits.h"
#include "Rules/Settings/SeatLabels.h"

#include <algorithm>
#include <utility>

namespace dudedi {
namespace {

using GameLogicZK::getSeqNoFromPlayerLabel;

/// A guest can claim to play cards that it never had; neither counts nor piles grow without end by that.
constexpr int DECK_SIZE = CardSet::initTotalSize;

void changeHandCount(SeatInfo& seat, std::ptrdiff_t change) {
    // A count may fall below zero and is kept so: 2 cards less 3 gives -1, and drawing 2 then
    // gives 1.
    seat.card_left = std::clamp(seat.card_left + static_cast<int>(change), -DECK_SIZE, DECK_SIZE);
}

} // namespace

std::vector<Card> GameAuthority::dealTo(const std::string& label) {
    return distributeManyCards(seats.at(label), GameLogicZK::INIT_CARDS);
}

void GameAuthority::chooseWhoStarts() {
    // The number is read from the chosen entry, since index and seat number differ once a seat has
    // been removed: entries 0 and 2 have indexes 0 and 1.
    ballOfTurns = seats.entries()[Chance::index(seats.size())].seat.seq;
    isRunning = true;
}

std::optional<ZKLANMove> GameAuthority::apply(int senderSeq, ZKLANMove move) {
    // The check comes before the first change, so a dropped move leaves all state as it was.
    if (!accepts(senderSeq, move)) {
        return std::nullopt;
    }
    if (move.isDraw()) {
        drawFor(move); // first, so that a Pass cannot draw itself
    }
    // Must be worked out before `followCharge` adds the target to the asked seats; after that the
    // same test gives false.
    const bool isFurtherTarget = asksFurtherTarget(move);
    if (isFurtherTarget) {
        relayInOwnForm(move);
    } else {
        spendCards(move);
    }
    followCharge(move, isFurtherTarget);
    storeTables(move);
    passBall(move);
    // A move that ends the game also stops later moves and acknowledgements, as both need
    // `isRunning`.
    isRunning = !move.isEndOfGame();
    // Written over whatever the sender put there, and only after the draws, so that it is the
    // host's own count.
    move.intTotalCenterCardLeft = deckSize();
    return move;
}

std::optional<std::string> GameAuthority::takeAcknowledgement(int senderSeq) {
    if (!isRunning || !unacknowledgedPayment ||
        getSeqNoFromPlayerLabel(unacknowledgedPayment->sender()) != senderSeq) {
        return std::nullopt;
    }
    // The exchange empties the record while reading it, so a second acknowledgement of the same
    // payment finds nothing.
    return std::exchange(unacknowledgedPayment, std::nullopt)->FromPlayer;
}

bool GameAuthority::accepts(int senderSeq, const ZKLANMove& move) const {
    // The sender must hold the ball and be the seat that the move names as its own. The move's
    // seats are checked here because the later steps look them up with `seats.at`, which throws
    // for an unknown label.
    if (!isRunning || senderSeq != ballOfTurns || !seats.doGetGameTableInfo().hasSeatsOf(move) ||
        getSeqNoFromPlayerLabel(move.sender()) != senderSeq) {
        return false;
    }
    // While an ask is open, only its answer or a win is taken; otherwise anything but an answer.
    return openAsk ? answersOpenAsk(move) || move.is(ZKLANMove::MOVE_HAS_WINNER) : !move.isAnswer();
}

bool GameAuthority::answersOpenAsk(const ZKLANMove& move) const {
    return move.isAnswer() && move.exchange() == openAsk->exchange() &&
           move.FromPlayer == openAsk->FromPlayer;
}

/// No field says so: it is the open charge's ask, put to a seat that the charge has not asked yet.
bool GameAuthority::asksFurtherTarget(const ZKLANMove& move) const {
    // With a charge that has asked seat A, the same ask put to B is a further target. Put to A
    // again it is not, and is booked like any other ask.
    return openCharge && openCharge->hitsEveryOpponent && move.is(ZKLANMove::MOVE_ACTION_ASK_RENT) &&
           move.FromPlayer == openCharge->striker && move.intRentAmt == openCharge->amount &&
           (move.GameMoveCards.empty() || move.GameMoveCards == openCharge->cards) &&
           !openCharge->askedSeats.contains(move.ToTargetPlayer);
}

/// Relayed as this version sends it, so that every device shows the charge's further target alike: with
/// no cards again, and not as a counter to a No even where the striker put the counter again.
void GameAuthority::relayInOwnForm(ZKLANMove& move) {
    move.GameMoveCards.clear();
    move.intActionRepeat = 0;
}

void GameAuthority::followCharge(const ZKLANMove& move, bool isFurtherTarget) {
    if (isFurtherTarget) {
        openCharge->askedSeats.insert(move.ToTargetPlayer);
        return;
    }
    // A repeated ask to a seat already asked belongs to the open charge, so it keeps the charge
    // and its list of asked seats.
    const bool countersNo = move.isRepeat() && openCharge && move.FromPlayer == openCharge->striker &&
                            openCharge->askedSeats.contains(move.ToTargetPlayer);
    const bool endsCharge =
        (move.isAsk() && !countersNo) || move.is(ZKLANMove::MOVE_ACTION_SECOND_TAP_CENTER_CARD);
    if (!endsCharge) {
        return;
    }
    openCharge.reset();
    if (move.is(ZKLANMove::MOVE_ACTION_ASK_RENT)) {
        // The emptiness test must come first, because `front` on an empty vector is undefined.
        const bool hitsEveryOpponent =
            !move.GameMoveCards.empty() && move.GameMoveCards.front()->isAttackMany();
        openCharge = Charge{
            move.FromPlayer, move.intRentAmt, move.GameMoveCards, hitsEveryOpponent, {move.ToTargetPlayer}};
    }
}

void GameAuthority::spendCards(const ZKLANMove& move) {
    const std::vector<Card> cards = move.getSpentCards();
    // `std::ssize` is signed, so it can be negated; an unsigned size would wrap round.
    changeHandCount(seats.at(move.sender()), -std::ssize(cards));
    // A card laid on the table leaves the hand but is not a discard, so it stays out of the
    // consumed pile.
    if (move.is(ZKLANMove::MOVE_CARD_TO_TABLE)) {
        return;
    }
    for (const Card card : cards) {
        // Deck and discards together never grow past one full deck here: with 40 cards in the
        // deck, the pile takes no more once it holds DECK_SIZE - 40.
        if (deckSize() + std::ssize(objCardPile.arrConsumedCardPile) < DECK_SIZE) {
            objCardPile.doAddCardIntoConsumedCardPile(card);
        }
    }
}

void GameAuthority::drawFor(ZKLANMove& move) {
    SeatInfo& mover = seats.at(move.FromPlayer);
    // Tests for zero or less, since the booked count can be negative.
    const bool startsEmptyHanded =
        move.is(ZKLANMove::MOVE_ACTION_FIRST_TAP_CENTER_CARD) && mover.card_left <= 0;
    move.strPassCards = distributeManyCards(mover, startsEmptyHanded ? GameLogicZK::NUM_CARDS_GIVEN_SPECIAL
                                                                     : GameLogicZK::NUM_CARDS_GIVEN);
}

void GameAuthority::storeTables(const ZKLANMove& move) {
    if (move.is(ZKLANMove::MOVE_CARD_TO_TABLE) || move.isPayment()) {
        SeatInfo& mover = seats.at(move.FromPlayer);
        mover.cash_on_table = move.strCashOnTableOfFromPlayer;
        mover.property_on_table = move.strPropertyOnTableOfFromPlayer;
    }
    // A payment changes two tables, so the payer's is stored as well. Both are taken as the move
    // states them, not worked out here.
    if (move.isPayment()) {
        SeatInfo& payer = seats.at(move.ToTargetPlayer);
        payer.cash_on_table = move.strCashOnTableOfToPlayer;
        payer.property_on_table = move.strPropertyOnTableOfToPlayer;
    }
}

void GameAuthority::passBall(const ZKLANMove& move) {
    // An ask gives the ball to its target, an answer gives it back to the striker, and the end of
    // a turn gives it to the next seat; other moves leave it. With seats 0 to 2, seat 0 asking
    // seat 2 moves the ball to 2, the answer returns it to 0, and ending the turn passes it to 1.
    if (move.isAsk()) {
        ballOfTurns = getSeqNoFromPlayerLabel(move.ToTargetPlayer);
        openAsk = move;
        unacknowledgedPayment.reset();
    } else if (move.isAnswer()) {
        if (move.is(ZKLANMove::MOVE_ACTION_PAY_RENT)) {
            unacknowledgedPayment = move;
        }
        ballOfTurns = getSeqNoFromPlayerLabel(move.FromPlayer);
        openAsk.reset();
    } else if (move.is(ZKLANMove::MOVE_ACTION_SECOND_TAP_CENTER_CARD)) {
        ballOfTurns = seats.getNextSeq(ballOfTurns);
        unacknowledgedPayment.reset();
    }
}

/// Unlike at a single-player table, the discards come back before each card that is drawn.
std::vector<Card> GameAuthority::distributeManyCards(SeatInfo& seat, int count) {
    std::vector<Card> cards;
    for (int draw = 0; draw < count; ++draw) {
        // Tested before each card, so the discards can come back in the middle of one draw.
        if (deckSize() <= GameLogicZK::MINIMUM_CARDS_IN_THE_CENTER) {
            objCardPile.refill();
        }
        if (const auto card = objCardPile.cardSet.distributeOneCard()) {
            cards.push_back(*card);
        }
    }
    // Books the cards really drawn, which are fewer than `count` when the deck gives none.
    changeHandCount(seat, std::ssize(cards));
    return cards;
}

} // namespace dudedi
