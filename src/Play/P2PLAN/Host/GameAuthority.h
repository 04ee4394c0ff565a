#pragma once

#include "Play/P2PLAN/Host/SeatTable.h"
#include "Play/P2PLAN/Messages/ZKLANMove.h"
#include "Rules/CardElement/CardPiles.h"

#include <optional>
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
    bool accepts(int senderSeq, const ZKLANMove& move) const;
    bool answersOpenAsk(const ZKLANMove& move) const;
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
    std::optional<ZKLANMove> unacknowledgedPayment;
};

} // namespace dudedi
