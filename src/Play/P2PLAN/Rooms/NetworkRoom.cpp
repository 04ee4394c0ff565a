/*
 * Draws the screen of a network room and takes it from the waiting players through the game to the
 * way home. The constructor adds the title and the address band, while the seat band and the
 * buttons come by separate calls. openGame adds the game's panel, and showMove passes moves on to
 * the follower. `hasSomeoneLeft` links the endings: once set by showGameOver, it silences later
 * trouble alerts and stops the waiting in a game, even one that opens afterwards.
 */
#include "Play/P2PLAN/Rooms/NetworkRoom.h"

#include "Board/Basics/Alerts.h"
#include "Board/Basics/PictureButton.h"
#include "Board/Basics/StageSize.h"
#include "Board/GameContainer.h"
#include "Play/P2PLAN/Rooms/PlayerInRoom.h"
#include "Play/P2PLAN/Rooms/PopUp.h"
#include "Rules/Settings/SeatLabels.h"

#include <utility>

namespace dudedi {
namespace {

constexpr Color BACKGROUND_COLOR = 0x333333;
constexpr struct {
    Color ROOM = 0x020112;
    Color IP = 0x03011D;
    Color PLAYERS = 0x1A1400;
} ROOM_COLOR;

constexpr Rect TITLE_BAND{0, 50, StageWidth, 100};
constexpr Rect TITLE_BOX{0, 52, StageWidth, 40};
constexpr TextStyle TITLE_STYLE{.size = 50, .color = 0xFFFFFF};
constexpr Rect INFO_BUTTON{600, 55, 36, 36};
constexpr float SEAT_BAND_TOP = 210;
constexpr Rect GO_BUTTON{30, 600, 280, 115};
constexpr Rect QUIT_BUTTON{330, 600, 280, 115};

} // namespace

NetworkRoom::NetworkRoom(std::string title, std::string_view advice) : Quad(STAGE_SIZE, BACKGROUND_COLOR) {
    addTitle(std::move(title), advice);
    addAt<Quad>(ADDRESS_BAND.origin(), ADDRESS_BAND.size(), ROOM_COLOR.IP);
}

void NetworkRoom::addTitle(std::string title, std::string_view advice) {
    const AlertContent help{
        "Welcome to the PvP LAN Mode",
        "1) To play this mode, make sure you are in the same network as your friend's host.\n2) " +
            std::string(advice)};
    addAt<Quad>(TITLE_BAND.origin(), TITLE_BAND.size(), ROOM_COLOR.ROOM);
    addAt<TextField>(TITLE_BOX.origin(), TITLE_BOX.size(), std::move(title), TITLE_STYLE, TextFit::Shrink);
    // The callback keeps its own copy of `help`, since it runs long after this function has
    // returned.
    addPictureButton(*this, INFO_BUTTON, "iconhelp2",
                     [this, help] { showCallout(*this, help, {TITLE_BOX}); });
}

void NetworkRoom::addSeatBand(Node& parent, int rows) {
    // The band reaches from its fixed top down to the place of row `rows`, so it grows with the
    // number of rows.
    const Size size{StageWidth, PlayerInRoom::placeOfRow(rows).y - SEAT_BAND_TOP};
    parent.addAt<Quad>({0, SEAT_BAND_TOP}, size, ROOM_COLOR.PLAYERS);
}

ImageButton& NetworkRoom::addButtons(std::string_view picture, std::function<void()> onGo,
                                     std::function<void()> onQuit) {
    addPictureButton(*this, QUIT_BUTTON, "btn-quit", std::move(onQuit));
    // The go button alone is returned, so that a caller can still change it.
    return addPictureButton(*this, GO_BUTTON, picture, std::move(onGo));
}

void NetworkRoom::openGame(SendMove send) {
    auto screen = std::make_unique<PanelScreenForGameTableNewLAN>(std::move(send));
    // Taken before the move below, which leaves `screen` null.
    objPanelGame = *screen;
    // The room must already have a parent, because it is dereferenced here.
    add<GameContainer>(std::move(screen), *parent(), [this] { goHome(); });
    // Someone may have left before the game opened. showGameOver had no follower to stop then, so
    // it is done here.
    if (hasSomeoneLeft) {
        follower().stopWaiting();
    }
}

void NetworkRoom::showWhoStarts(int seq) {
    add<PopUp>(GameLogicZK::getPlayerLabelFromSeqNo(seq) + " starts first.");
}

void NetworkRoom::showMove(const GameState& state, const ZKLANMove& move) {
    follower().follow(state, move);
    // The last move is followed first, as the room goes away after it.
    if (move.isEndOfGame()) {
        dispose();
    }
}

void NetworkRoom::showTrouble(std::string title, std::string message) {
    // While an alert is held, further troubles are dropped, not queued. After a game over none is
    // shown.
    if (!troubleAlert && !hasSomeoneLeft) {
        troubleAlert = showAlert(*this, {std::move(title), std::move(message), {"OK"}});
    }
}

void NetworkRoom::showGameOver(std::string message) {
    // Sets the flag and tests its old value in one step, so a second departure adds no second
    // alert.
    if (std::exchange(hasSomeoneLeft, true)) {
        return;
    }
    if (isGameStarted()) {
        follower().stopWaiting();
    }
    showAlert(*this, {"Game Over", std::move(message), {"OK"}}, [this](const std::string&) { goHome(); });
}

void NetworkRoom::goHome() {
    // Sent before the room is disposed of, while it still has its place to bubble from.
    bubble(ChangeScreen{ChangeScreen::Id::Home});
    dispose();
}

} // namespace dudedi
