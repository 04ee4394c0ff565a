#pragma once

#include "Play/P2PLAN/Table/SharedTable.h"
#include "Play/P2PLAN/Table/TurnState.h"

#include <functional>

namespace dudedi {

/// Hands a move to the room, which sees that it reaches the host.
using SendMove = std::function<void(const ZKLANMove&)>;

/// The table of a network game, the same on the host and on a guest. The local player's plays take effect
/// here at once and go out as moves; what they do to others comes back with the host's relay.
class GameTableNewLAN : public SharedTable {
public:
    explicit GameTableNewLAN(SendMove fncGameSend);

    /// Shows the state in which the game begins.
    void doStartGame(const GameState& state, int deckSize);
    /// Shows the state after a relayed move.
    void doUpdateGameTable(const GameState& state, const ZKLANMove& move);

    const TurnState& turn() const { return turnState; }
    /// Only for a move that `turn` allows. On the host the relay, and with it new seats, may come at once.
    void send(const ZKLANMove& move);

    bool hasTargetsLeft() const { return !arrTargetsFromPlayer.empty(); }
    /// A target of the local player's action is done with: asks the next one, or lets the turn go on.
    void doReadyNextTarget();

    /// Another player's cards stay this long, for everyone to see them.
    double secondsToShowOthers() const { return numCardFadeBySec + 1; }

private:
    GameTableNewLAN(SendMove fncGameSend, double numCardFadeBySec);

    bool isOpenForPlay(PlayArea area) const override;
    void onCardsLaid(const std::vector<Card>& cards) override;
    void doCharge(PlayerZKNew& target, const ObjectActionSpecificResult& play) override;
    void doSteal(PlayerZKNew& target, const ObjectActionSpecificResult& play) override;
    void doPass(const ObjectActionSpecificResult& play) override;
    void doWhenActionMovesAreConsumed(const ObjectActionSpecificResult& play) override;

    void showState(const GameState& state, const Hand& localHand, int deckSize);
    void allowTouches();
    bool isAnyTargetWorthAsking() const;

    void onCenterCardTouched();
    void discardSelection();
    void onTableCardMoved();

    void checkWinner();
    void claimWin();
    void onConfirmEndNow(const PlayerZKNew* winner);
    void endGameWith(const ZKLANMove& move);
    ZKLANMove ownMove(std::string_view type) const;

    SendMove fncGameSend;
    double numCardFadeBySec;
    TurnState turnState;
};

} // namespace dudedi
