#pragma once

#include "Board/Basics/StageSize.h"
#include "Engine/Display/ImageButton.h"
#include "Engine/Display/Quad.h"
#include "Play/P2PLAN/Table/PanelScreenForGameTableNewLAN.h"

#include <functional>
#include <string>
#include <string_view>

namespace dudedi {

/// What the host's room and a guest's have in common: a lobby that lies over the welcome page, the game
/// that comes to lie over the lobby, and the ways out of both.
class NetworkRoom : public Quad {
protected:
    static constexpr Rect ADDRESS_BAND{0, 100, StageWidth, 100};
    static constexpr TextStyle ADDRESS_STYLE{.size = 60, .color = 0xFFFFFF};
    /// Marks the local player's row.
    static constexpr std::string_view ME = " (me)";

    /// `advice` is the second point of the lobby's help.
    NetworkRoom(std::string title, std::string_view advice);

    /// The band behind the given number of seat rows.
    static void addSeatBand(Node& parent, int rows);
    /// The button that leads on, and Quit beside it. Gives the first.
    ImageButton& addButtons(std::string_view picture, std::function<void()> onGo,
                            std::function<void()> onQuit);

    /// Lays the game over the lobby.
    void openGame(SendMove send);
    bool isGameStarted() const { return static_cast<bool>(objPanelGame); }
    GameTableNewLAN& table() const { return objPanelGame->gameTable; }
    MoveFollower& follower() const { return objPanelGame->follower; }
    void showWhoStarts(int seq);
    /// A move that ends the game ends the room too.
    void showMove(const GameState& state, const ZKLANMove& move);

    /// One at a time, however much goes wrong, and none once the game is over.
    void showTrouble(std::string title, std::string message);
    /// Says, once, that someone has left, and leads home.
    void showGameOver(std::string message);

private:
    void addTitle(std::string title, std::string_view advice);
    void goHome();

    Ref<PanelScreenForGameTableNewLAN> objPanelGame;
    Ref<Node> troubleAlert;
    bool hasSomeoneLeft = false;
};

} // namespace dudedi
