#pragma once

#include "Board/Basics/NavigationEvent.h"
#include "Engine/Display/Node.h"
#include "Engine/Display/TextStyle.h"
#include "Rules/Settings/SeatLabels.h"

#include <string>
#include <string_view>

namespace dudedi {

/// The results page: the winner's table under a banner for a win, a loss or a draw. It also files the
/// result of a single-player game; lessons and network games leave the statistics alone.
class Winner2 : public Node {
public:
    /// On a draw, `winner` is the local seat.
    Winner2(const SeatSnapshot& winner, const GameSettingNew& gameSetting,
            std::string_view localLabel = GameLogicZK::PLAYER_1, bool isP2P = false, bool isDraw = false);

private:
    void refreshWinnerCardsOnTable(SeatPlace place);
    void addResult(bool isMainPlayer, bool isDraw);
    void addDraw();
    void addWin();
    void addLoss();
    void addBanner(std::string_view picture);
    void addText(std::string text, const TextStyle& style);

    /// These two file the result as the best one if it is, and give the text that tells of it.
    std::string fileBestCash() const;
    std::string fileBestSets() const;

    void onHome();

    Seat player;
    GameSettingNew gameSetting;
    bool isP2P;
};

} // namespace dudedi
