/*
 * Sends moves to a GameAuthority and checks the books it keeps: cards per hand, draw pile,
 * discards, whose turn it is and which moves it refuses. The fixture seats and deals the players,
 * then ends turns until P2 is on. Tests use `play` for moves that must be accepted and call
 * `apply` directly where the sending seat matters or a refusal is expected. Charges run as an ask,
 * perhaps a refusal and a repeated ask, and then a payment, with the ball passing to whoever is
 * asked.
 */
#include "Play/P2PLAN/Host/GameAuthority.h"

#include "Play/P2PLAN/Table/Moves.h"
#include "Rules/CardText.h"
#include "Rules/Settings/SeatLabels.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using namespace Cards;
using testing::ElementsAre;

const Steal SLY{ACTION_REQUEST_SLY, PROPERTY_RED, PROPERTY_RED};

Seat seatWith(std::string label, std::string_view table = "") {
    return {.strPlayer = std::move(label), .table = toTable(table)};
}

/// Three seats, or as many as asked, with five cards each, and P2 in turn.
class Authority : public testing::Test {
protected:
    explicit Authority(int seatCount = 3) {
        for (int seq = 0; seq < seatCount; ++seq) {
            const std::string label = GameLogicZK::getPlayerLabelFromSeqNo(seq);
            // The seat is entered before it is dealt to, since the count of its cards is kept in
            // its entry.
            seats.add(label, label);
            authority.dealTo(label);
        }
        authority.chooseWhoStarts();
        // The ball is a seat number counted from zero, so 1 stands for P2. Whoever starts, ending
        // turns leads there.
        while (authority.ball() != 1) {
            endTurn();
        }
    }

    /// As sent by the seat whose move it claims to be.
    ZKLANMove play(const ZKLANMove& move) {
        // A refused move comes back empty and value() then throws, so a test that uses `play` also
        // checks that its move was accepted.
        return authority.apply(GameLogicZK::getSeqNoFromPlayerLabel(move.sender()), move).value();
    }

    void endTurn() {
        play(ZKLANMove::make("SECOND_TAP", GameLogicZK::getPlayerLabelFromSeqNo(authority.ball())));
    }
    int draw() { return std::ssize(play(ZKLANMove::make("FIRST_TAP", "P2")).strPassCards); }
    int count(std::string_view label) { return seats.at(label).card_left; }
    // Together with the draw pile and the discards this makes up the whole deck of 104 cards.
    int countAll() const {
        int total = 0;
        for (const SeatTable::Entry& entry : seats.entries()) {
            total += entry.seat.card_left;
        }
        return total;
    }
    const std::vector<Card>& discards() const { return authority.piles().arrConsumedCardPile; }

    // Declared before the authority, which is built on it.
    SeatTable seats;
    GameAuthority authority{seats};
};

TEST_F(Authority, BooksAChargeOnceHoweverOftenItIsAsked) {
    play(Moves::askRent("P2", "P3", 4, {ACTION_RENT_RED_YELLOW, ACTION_DOUBLE_RENT}));
    // An ask hands the ball to its target, here seat 2, which is P3.
    EXPECT_EQ(authority.ball(), 2);
    play(Moves::refuseRent(seatWith("P2"), "P3", 4));
    // The repeated ask is the striker's answer to the No and costs P2 a No of its own, but the
    // rent cards are not booked again.
    play(Moves::repeated(Moves::askRent("P2", "P3", 4)));
    play(Moves::payRent(seatWith("P2", "5M"), seatWith("P3", "RED: RED"), {CASH_5M}));
    play(Moves::askRent("P2", "P1", 4));

    EXPECT_EQ(authority.ball(), 0);
    EXPECT_THAT(discards(), ElementsAre(ACTION_RENT_RED_YELLOW, ACTION_DOUBLE_RENT, ACTION_NO, ACTION_NO));
    // The fourth field is the number of cards in hand: P2 has 5 - 2 rent cards - 1 No = 2, P3 has
    // 5 - 1 No = 4, and P1 still has its 5.
    EXPECT_EQ(seats.doGetGameTableInfo().write(),
              "P1:P1:0:5:::&P2:P2:1:2:CASH_5M::&P3:P3:2:4::PROPERTY_RED#PROPERTY_RED:");
}

TEST_F(Authority, BooksEachOneTargetChargeAsANewPlay) {
    for (const char* target : {"P3", "P1"}) {
        play(Moves::askRent("P2", target, 5, {ACTION_REQUEST_DEBT}));
        play(Moves::payRent(seatWith("P2"), seatWith(target), {}));
    }
    // Each ask for a debt takes a card, 5 - 2 = 3, whereas a Birthday put to a further seat would
    // be booked only once.
    EXPECT_EQ(count("P2"), 3);
    EXPECT_THAT(discards(), ElementsAre(ACTION_REQUEST_DEBT, ACTION_REQUEST_DEBT));
}

TEST_F(Authority, KeepsAChargeOpenUntilItsStrikerAsksAgainOrEndsItsTurn) {
    const ZKLANMove birthday = Moves::askRent("P2", "P3", 2, {ACTION_REQUEST_BIRTHDAY});
    play(birthday);
    play(Moves::payRent(seatWith("P2"), seatWith("P3"), {}));
    // Laying cards in between must not close the charge: the ask to P1 below still belongs to the
    // first Birthday, although it lists the card again.
    play(Moves::toTable(seatWith("P2", "RED"), {}));
    ZKLANMove further = birthday;
    further.ToTargetPlayer = "P1";
    play(further);
    play(Moves::payRent(seatWith("P2"), seatWith("P1"), {}));
    EXPECT_EQ(count("P2"), 4);
    EXPECT_THAT(discards(), ElementsAre(ACTION_REQUEST_BIRTHDAY));

    // The same ask in a later turn, to a seat that the old charge never asked, is a new play.
    play(Moves::askRent("P2", "P3", 2, {ACTION_REQUEST_BIRTHDAY}));
    play(Moves::payRent(seatWith("P2"), seatWith("P3"), {}));
    // Three turns lead from P2 past P3 and P1 back to P2. Without them the ask to P1 would pass
    // for a further target of the second Birthday.
    endTurn();
    endTurn();
    endTurn();
    play(further);
    // Three Birthdays booked in all: 5 - 3 = 2.
    EXPECT_EQ(count("P2"), 2);
    EXPECT_THAT(discards(),
                ElementsAre(ACTION_REQUEST_BIRTHDAY, ACTION_REQUEST_BIRTHDAY, ACTION_REQUEST_BIRTHDAY));
}

/// How a striker puts its charge to each further target.
enum class Form {
    EmptyList, ///< as this version sends it
    StoredAsk, ///< the ask that it last sent, cards and all, with only the target changed
};

struct ChargeCase {
    int seatCount;
    Form form;
    /// The first target says No, and the striker counters it.
    bool isCountered;
};

std::string nameOf(const testing::TestParamInfo<ChargeCase>& info) {
    const ChargeCase& c = info.param;
    // Four seats with StoredAsk and a counter give 3TargetsStoredAskCountered.
    return std::to_string(c.seatCount - 1) + "Targets" +
           (c.form == Form::EmptyList ? "EmptyList" : "StoredAsk") + (c.isCountered ? "Countered" : "");
}

class Charges : public Authority, public testing::WithParamInterface<ChargeCase> {
protected:
    Charges() : Authority(GetParam().seatCount) {}

    /// P2's Birthday, put to every other seat in turn, and paid by each.
    void playBirthday(bool isCountered) {
        ZKLANMove lastAsk;
        // Counts on from P2, whose number is 1, and wraps round at the end: with four seats 2, 3
        // and 4 % 4 = 0 stand for P3, P4 and P1.
        for (int seq = 2; seq <= GetParam().seatCount; ++seq) {
            const std::string target = GameLogicZK::getPlayerLabelFromSeqNo(seq % GetParam().seatCount);
            lastAsk = seq == 2 ? Moves::askRent("P2", target, 2, {ACTION_REQUEST_BIRTHDAY})
                               : furtherAsk(lastAsk, target);
            const ZKLANMove relayed = play(lastAsk);
            EXPECT_EQ(authority.ball(), GameLogicZK::getSeqNoFromPlayerLabel(target));
            if (seq > 2) { // every device shows a further target's ask alike, as the charge itself
                EXPECT_TRUE(relayed.GameMoveCards.empty());
                EXPECT_FALSE(relayed.isRepeat());
            }
            if (seq == 2 && isCountered) {
                play(Moves::refuseRent(seatWith("P2"), target, 2));
                // The repeat replaces the stored ask, so in the StoredAsk form the next target's
                // ask goes in marked as a repeat with the cards still listed. The checks on the
                // relayed move above demand that both are gone from what the others receive.
                lastAsk = Moves::repeated(lastAsk);
                play(lastAsk);
            }
            play(Moves::payRent(seatWith("P2"), seatWith(target), {}));
        }
    }

    static ZKLANMove furtherAsk(ZKLANMove lastAsk, const std::string& target) {
        if (GetParam().form == Form::EmptyList) {
            return Moves::askRent("P2", target, lastAsk.intRentAmt);
        }
        // Only the target changes; the cards and the mark of a repeat stay as they were last sent.
        lastAsk.ToTargetPlayer = target;
        return lastAsk;
    }
};

TEST_P(Charges, BookEachPlayOnceForAllItsTargets) {
    const bool isCountered = GetParam().isCountered;
    // Only the first of the two Birthdays is countered. The second checks that an ask to P3,
    // already a target of the first, opens a new play.
    playBirthday(isCountered);
    playBirthday(false);

    // P2 spends two Birthdays, 5 - 2 = 3, and one more card on the counter. P3 spends one card on
    // its No.
    EXPECT_EQ(count("P2"), isCountered ? 2 : 3);
    EXPECT_EQ(count("P3"), isCountered ? 4 : 5);
    // The remaining seats paid with nothing from their hands and keep all five cards.
    for (int seq = 3; seq <= GetParam().seatCount; ++seq) {
        EXPECT_EQ(count(GameLogicZK::getPlayerLabelFromSeqNo(seq % GetParam().seatCount)), 5);
    }
    if (isCountered) {
        EXPECT_THAT(discards(),
                    ElementsAre(ACTION_REQUEST_BIRTHDAY, ACTION_NO, ACTION_NO, ACTION_REQUEST_BIRTHDAY));
    } else {
        EXPECT_THAT(discards(), ElementsAre(ACTION_REQUEST_BIRTHDAY, ACTION_REQUEST_BIRTHDAY));
    }
    EXPECT_EQ(authority.deckSize() + std::ssize(discards()) + countAll(), 104);
}

INSTANTIATE_TEST_SUITE_P(
    , Charges,
    testing::Values(ChargeCase{3, Form::EmptyList, false}, ChargeCase{3, Form::StoredAsk, false},
                    ChargeCase{4, Form::EmptyList, false}, ChargeCase{4, Form::StoredAsk, false},
                    ChargeCase{3, Form::EmptyList, true}, ChargeCase{3, Form::StoredAsk, true},
                    ChargeCase{4, Form::EmptyList, true}, ChargeCase{4, Form::StoredAsk, true}),
    nameOf);

TEST_F(Authority, AHandEmptiedByAnyMoveDrawsFive) {
    play(Moves::pass("P2"));
    play(Moves::toTable(seatWith("P2", "1M 2M"), {CASH_1M, CASH_2M}));
    // By now P2 holds at most these four cards, and the count has to come out at exactly zero.
    play(Moves::discard("P2", {CASH_1M, CASH_1M, CASH_1M, CASH_1M}));
    EXPECT_EQ(count("P2"), 0);
    // An empty hand draws five and any other two, so the second draw brings the hand to 5 + 2 = 7.
    EXPECT_EQ(draw(), 5);
    EXPECT_EQ(draw(), 2);
    EXPECT_EQ(count("P2"), 7);
}

TEST_F(Authority, RefillsAtTenCardsAndCountsOnlyWhatWasDrawn) {
    play(Moves::discard("P2", {CASH_1M, CASH_2M}));
    // The pile starts at 104 - 15 = 89 and loses two a time, so the loop stops at exactly 11 with
    // the two discards still lying there.
    while (authority.deckSize() > 11) {
        draw();
    }
    EXPECT_EQ(discards().size(), 2);
    // The draw takes the pile from 11 to 9, and the two discards go back in: 9 + 2 = 11.
    EXPECT_EQ(play(ZKLANMove::make("FIRST_TAP", "P2")).intTotalCenterCardLeft, 11);
    while (authority.deckSize() > 1) {
        draw();
    }
    // Nothing is left to refill from, so the last card comes alone and the next draw yields none,
    // without an error.
    EXPECT_EQ(draw(), 1);
    EXPECT_EQ(draw(), 0);
    // P2 ends up with the whole deck except the five cards each of P1 and P3.
    EXPECT_EQ(count("P2"), 104 - 10);
}

TEST_F(Authority, DropsAMoveThatIsNotTheSendersToMake) {
    // The number is the seat that sends the move, which need not match the label inside it. The
    // cases cover a seat out of turn, a borrowed or unknown label, targets that are absent, empty
    // or the sender itself, and a payment that was not asked for.
    const std::pair<int, ZKLANMove> dropped[] = {
        {2, Moves::pass("P3")},
        {1, Moves::pass("P3")},
        {1, Moves::pass("P2x")},
        {1, Moves::askRent("P2", "P4", 2)},
        {1, Moves::askRent("P2", "P2", 2)},
        {1, Moves::askRent("P2", "", 2)},
        {1, Moves::endNow("P2", "P4")},
        {1, Moves::payRent(seatWith("P1"), seatWith("P2", "10M"), {})},
    };
    for (const auto& [sender, move] : dropped) {
        EXPECT_FALSE(authority.apply(sender, move)) << move.GameMoveType << " " << move.ToTargetPlayer;
    }
    // A move with no effect on the cards reports the pile: 104 - 3 * 5 = 89, so none of the
    // dropped moves drew from it.
    EXPECT_EQ(play(ZKLANMove::make("WAVE", "P2")).intTotalCenterCardLeft, 89);
}

TEST_F(Authority, LetsATargetOnlyAnswerOrClaimAWin) {
    play(Moves::askSteal("P2", "P3", SLY));
    // All of these come from seat 2, the target of the steal. Even the answers among them fail, as
    // they name another striker or payer or settle a rent instead of a steal.
    for (const ZKLANMove& move : {
             ZKLANMove::make("FIRST_TAP", "P3"),
             ZKLANMove::make("SECOND_TAP", "P3"),
             ZKLANMove::make("HAS_WINNER", "P2"),
             Moves::toTable(seatWith("P3"), {}),
             Moves::askRent("P3", "P2", 2),
             Moves::endNow("P3", "P3"),
             Moves::paySteal(seatWith("P1"), seatWith("P3"), SLY),
             Moves::paySteal(seatWith("P2"), seatWith("P1"), SLY),
             Moves::payRent(seatWith("P2"), seatWith("P3"), {}),
         }) {
        EXPECT_FALSE(authority.apply(2, move)) << move.GameMoveType;
    }
    play(ZKLANMove::make("HAS_WINNER", "P3"));
    // The same refusal would have been a proper answer to the steal before the win was claimed.
    EXPECT_FALSE(authority.apply(2, Moves::refuseSteal("P2", "P3", SLY))) << "the game is over";
}

TEST_F(Authority, TakesOneAcknowledgementFromWhoeverHasJustPaid) {
    play(Moves::askRent("P2", "P3", 2, {ACTION_REQUEST_BIRTHDAY}));
    // P3 has been asked but has not paid yet, so there is nothing to acknowledge.
    EXPECT_FALSE(authority.takeAcknowledgement(2));
    play(Moves::payRent(seatWith("P2"), seatWith("P3"), {}));
    EXPECT_FALSE(authority.takeAcknowledgement(1));
    // The answer is the label of the striker who was paid, and it is given once.
    EXPECT_EQ(authority.takeAcknowledgement(2), "P2");
    EXPECT_FALSE(authority.takeAcknowledgement(2));
}

TEST_F(Authority, PassesOverASeatThatHasLeft) {
    endTurn();
    endTurn();
    // The ball is at P1 now, so the next turn would be that of P2, whose seat is gone; it goes to
    // seat 2 instead.
    seats.remove("P2");
    endTurn();
    EXPECT_EQ(authority.ball(), 2);
}

TEST_F(Authority, DoesNotGrowOnCardsThatNobodyHad) {
    for (int move = 0; move < 10; ++move) {
        // Each move claims a hundred cards, far more than P2 was dealt. The piles must not swell
        // beyond the 104 cards of the deck, however often this is repeated.
        play(Moves::discard("P2", std::vector(100, CASH_10M)));
    }
    EXPECT_LE(authority.deckSize() + std::ssize(discards()), 104);
}

} // namespace
} // namespace dudedi
