#pragma once

#include "Play/P2PLAN/Host/SeatTable.h"
#include "Play/P2PLAN/Messages/ZKLANMove.h"
#include "Rules/CardElement/CardPiles.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dudedi {

/// The host's say over a network game: the two piles, the ball, and each seat's hand count and table.
/// It takes a move only from the seat whose move it is, and books all of it at once. It does not referee:
/// each device checks its own player's plays against the rules.
class GameAuthority {
public:
    explicit GameAuthority(SeatTable& seats) : seats(seats) {}

    /// Draws a seat's start hand.
    std::vector<Card> dealTo(const std::string& label);
    /// Gives the ball to a random seat. No move is taken before that.
    void chooseWhoStarts();

    /// Gives the move as it is to be relayed, or nothing when it is dropped.
    std::optional<ZKLANMove> apply(int senderSeq, ZKLANMove move);
    /// The label of the striker who waits for this acknowledgement of a payment. Nothing unless the
    /// sender is the guest that has just paid, and says so for the first time.
    std::optional<std::string> takeAcknowledgement(int senderSeq);

    /// The seat whose move or answer is awaited.
    int ball() const { return ballOfTurns; }
    const CardPiles& piles() const { return objCardPile; }
    int deckSize() const { return objCardPile.cardSet.getCardsLeft(); }

private:
    /// A money ask of one play, which its striker puts to its targets one at a time. A striker may put it
    /// to each further target with the first ask's cards, or with the counter's, again: those were played
    /// once, so they are booked once.
    struct Charge {
        std::string striker;
        int amount = 0;
        /// As the first ask played them; a counter's ask has none.
        std::vector<Card> cards;
        /// A Birthday or a rent of two colours; any other charge has one target.
        bool hitsEveryOpponent = false;
        std::set<std::string> askedSeats;
    };

    bool accepts(int senderSeq, const ZKLANMove& move) const;
    bool answersOpenAsk(const ZKLANMove& move) const;
    bool asksFurtherTarget(const ZKLANMove& move) const;
    static void relayInOwnForm(ZKLANMove& move);
    void followCharge(const ZKLANMove& move, bool isFurtherTarget);
    void spendCards(const ZKLANMove& move);
    void drawFor(ZKLANMove& move);
    void storeTables(const ZKLANMove& move);
    void passBall(const ZKLANMove& move);
    std::vector<Card> distributeManyCards(SeatInfo& seat, int count);

    SeatTable& seats;
    CardPiles objCardPile;
    bool isRunning = false;
    int ballOfTurns = HOST_SEQ;
    /// The ask whose target holds the ball.
    std::optional<ZKLANMove> openAsk;
    /// From a charge's first ask until its striker asks for another play or ends its turn. Whatever comes
    /// between (answers, a counter, a table rearranged, a card laid) leaves it open.
    std::optional<Charge> openCharge;
    std::optional<ZKLANMove> unacknowledgedPayment;
};

} // namespace dudedi
