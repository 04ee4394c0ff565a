#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dudedi {

/// The settings of one game, read from the local store when it is built and fixed from then on.
struct GameSettingNew {
    /// Seat index to card names.
    using CustomCards = std::map<int, std::vector<std::string>>;

    GameSettingNew();

    /// Describes another game, to look up its statistics. `goal` counts sets or millions, as `mode` says.
    void setContent(std::string_view mode, bool hard, int players, int goal);

    bool isGameModeProperty() const;

    std::string_view getStrModeDifficult() const;
    std::string_view getStrModeNumPlayer() const;
    /// The token of the goal that counts in this game mode.
    std::string_view getGoalNum() const;
    /// The three tokens above joined by "-": where this game's result is filed within its mode.
    std::string getDataStatsKey() const;

    /// A lesson, whose result is not filed.
    bool isTutorial = false;
    std::string gameMode;
    bool isHard;
    int goalPropertySets;
    int goalMoney;
    int totalPlayer;
    double numCardFadeBySec;
    /// The seat before the one that moves first, drawn at random.
    int intTurn;
    /// Hands that replace the dealt ones, and cards that lie on the tables from the start.
    CustomCards objCustomCardsOnHand;
    CustomCards objCustomCardsOnTable;
};

} // namespace dudedi
