#pragma once

#include "Engine/Display/Node.h"
#include "Play/P2PLAN/Host/GameAuthority.h"
#include "Play/P2PLAN/Host/SeatTable.h"
#include "Play/P2PLAN/Messages/GameMessages.h"
#include "Play/P2PLAN/Transport/MyServer.h"

#include <deque>
#include <set>
#include <span>
#include <string>

namespace dudedi {

/// The host's side of the conversation with its guests: it seats them, leads them through the start, and
/// then relays each move that the authority takes. It shows nothing; its listener does.
class GameHost : public Node {
public:
    class Listener {
    public:
        virtual void onSeatsChanged(const TableInfo& lobby) = 0;
        /// Every guest is ready, and the host's own start hand is drawn.
        virtual void onDealt(const std::vector<Card>& hand) = 0;
        virtual void onStarterChosen(int seq) = 0;
        /// Every guest knows who starts. Left out when one of them has moved before that.
        virtual void onPlayBegins(const GameState& state, int deckSize) = 0;
        virtual void onMoveApplied(const GameState& state, const ZKLANMove& move) = 0;
        /// A guest has acknowledged its payment to the host's own player.
        virtual void onPaymentAcknowledged() = 0;
        /// After Play.
        virtual void onGuestLeft() = 0;
        virtual void onSendFailed(const std::string& reason) = 0;

    protected:
        ~Listener() = default;
    };

    /// `goal` is the number of complete sets that wins.
    GameHost(Listener& listener, int goal);

    /// Starts to listen, and seats the host's own player.
    P2PRoom::Status open(std::string_view hostName);
    int countSeats() const { return seats.size(); }
    /// Play: the seats are final and the start begins. Only the first call acts.
    void start(std::string_view hostName);
    /// A move of the host's own player. One that is made while another is being applied follows it.
    void playOwnMove(const ZKLANMove& move);

    const GameAuthority& authority() const { return gameAuthority; }
    /// The shared state as the seat `seq` is told it.
    GameState stateFor(int seq) const;

private:
    /// Each phase of the start lasts until every guest has acknowledged it.
    enum class Phase { Lobby, StartSent, Dealt, StarterPending, StarterSent, Playing };

    void doOnClientSendMsg(const SocketMsg& message, const std::string& address);
    void doConnectedClientClose(const std::string& address);
    void seatGuest(const std::string& address, std::string_view name);
    void announceSeats();

    void awaitGuests(Phase next);
    bool isAwaitedAcknowledgement(const SocketMsg& message) const;
    void finishPhase();
    void deal();
    void tellWhoStarts();

    void doWhenGetGamePlayMsg(int seq, std::string_view payload);
    void passOnAcknowledgement(int seq);
    void applyInOrder(int seq, ZKLANMove move);
    void applyAndRelay(int seq, const ZKLANMove& move);
    void doBroadcastGameInfo(std::string_view moveField);
    std::span<const SeatTable::Entry> guests() const;

    Listener& listener;
    const int goal;
    MyServer& myServer;
    SeatTable seats;
    GameAuthority gameAuthority{seats};
    Phase phase = Phase::Lobby;
    std::set<int> awaitedSeqs;
    std::deque<std::pair<int, ZKLANMove>> movesToApply; ///< the first is being applied
};

} // namespace dudedi
