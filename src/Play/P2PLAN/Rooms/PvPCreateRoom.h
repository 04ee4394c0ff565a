#pragma once

#include "Play/P2PLAN/Host/GameHost.h"
#include "Play/P2PLAN/Rooms/NetworkRoom.h"

namespace dudedi {

/// The host's room: the lobby in which up to three guests take seats, and then the host's own view of
/// the game that its `GameHost` runs.
class PvPCreateRoom : public NetworkRoom, private GameHost::Listener {
public:
    PvPCreateRoom();

private:
    void doOnRoomCreated(const P2PRoom::Status& outcome);
    void onStart();
    void onCancel();

    void onSeatsChanged(const TableInfo& lobby) override;
    void onDealt(const std::vector<Card>& hand) override;
    void onStarterChosen(int seq) override;
    void onPlayBegins(const GameState& state, int deckSize) override;
    void onMoveApplied(const GameState& state, const ZKLANMove& move) override;
    void onPaymentAcknowledged() override;
    void onGuestLeft() override;
    void onSendFailed(const std::string& reason) override;

    Node& playersInRoom;
    GameHost& host;
};

} // namespace dudedi
