/*
 * Offers the two ways into a network game and opens the room that was chosen on top of the welcome
 * page. Creating a room needs this device's own address first, while joining goes straight to its
 * page. The handler keeps a reference to the welcome page, which must therefore outlive the alert.
 */
#include "Shell/GamePages/NetworkMenu.h"

#include "Board/Basics/Alerts.h"
#include "Play/P2PLAN/Rooms/PvPCreateRoom.h"
#include "Play/P2PLAN/Rooms/PvPJoinRoom.h"
#include "Play/P2PLAN/Transport/DeviceAddress.h"
#include "Shell/GamePages/EarlierGame.h"
#include "Shell/admobKQZ/AdmobManagerDist.h"

namespace dudedi {
namespace {

// Used both as button texts and to recognise the answer, so the two can't drift apart.
constexpr const char* CREATE_ROOM = "Create Room";
constexpr const char* JOIN_ROOM = "Join Room";

template <class Room>
void openRoom(Node& welcomePage) {
    welcomePage.add<Room>();
    AdmobManagerDist::doInitInterstitial();
}

// An empty address means that no network was found: an alert is shown and no room is opened.
// Otherwise the address is left in myIP before the room is built.
void createRoom(Node& welcomePage) {
    GameLogicZK::myIP = GameLogicZK::getMyOwnIP();
    if (GameLogicZK::myIP.empty()) {
        showAlert(welcomePage, {"Network Error", std::string(P2PRoom::NOT_ON_SAME_NETWORK.msg), {"OK"}});
    } else {
        openRoom<PvPCreateRoom>(welcomePage);
    }
}

// What the last game left is cleared before the choice is looked at. "Cancel" matches neither
// text, so it opens nothing.
void onChosen(Node& welcomePage, const std::string& choice) {
    forgetEarlierGame();
    if (choice == CREATE_ROOM) {
        createRoom(welcomePage);
    } else if (choice == JOIN_ROOM) {
        openRoom<PvPJoinRoom>(welcomePage);
    }
}

} // namespace

void showNetworkMenu(Node& welcomePage) {
    showAlert(
        welcomePage,
        {"Player VS Player",
         "This is a Player-VS-Player mode (Currently limited to Local Area Network). Select your options.",
         {CREATE_ROOM, JOIN_ROOM, "Cancel"}},
        [&welcomePage](const std::string& choice) { onChosen(welcomePage, choice); });
}

} // namespace dudedi
