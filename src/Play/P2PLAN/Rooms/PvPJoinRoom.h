#pragma once

#include "Engine/Controls/TextInput.h"
#include "Play/P2PLAN/Rooms/NetworkRoom.h"
#include "Play/P2PLAN/Transport/MyClient.h"

#include <string>
#include <string_view>

namespace dudedi {

/// A guest's room: the screen on which the player types the host's address and joins, and then the
/// guest's side of the game. It has no say of its own: it shows what the host relays, once that has been
/// checked, and sends the local player's moves there.
class PvPJoinRoom : public NetworkRoom {
public:
    PvPJoinRoom();

private:
    TextInput& addAddressInput();
    MyClient& addClient();
    void join();
    void onJoinRoom();
    void offerJoin();
    void onClientError(const std::string& reason);
    void onServerDisconnected();

    void onReceiveData(const SocketMsg& message);
    void showSeat(std::string_view payload);
    void startGame();
    void takeStartCards(std::string_view payload);
    void onGameMessage(const HostGameMsg& message);
    void onWhoStarts(const GameState& state);
    void onMove(const GameState& state, const ZKLANMove& move);
    void sendGameMessage(std::string_view moveField);

    const std::string txtRandomName;
    TextInput& txtRoomIP;
    ImageButton& btnStart;
    TextField& txtLoading;
    Node& seatRow;
    MyClient& myClient;
    std::string joinedAddress;
    GameState lastHeard;
};

} // namespace dudedi
