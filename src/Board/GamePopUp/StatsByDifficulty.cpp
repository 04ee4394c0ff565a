/*
 * Builds one group of win, loss and best rows for each game in a fixed table, at the difficulty
 * asked for. One `GameSettingNew` is refilled for every game and serves both as the key to the
 * stored results and as the source of the header. The game mode is read from the store once, while
 * the page is built, so a later switch of mode needs a new page.
 */
#include "Board/GamePopUp/StatsByDifficulty.h"

#include "Board/Basics/Millions.h"
#include "Rules/Settings/DataCenter.h"
#include "Rules/Settings/Tokens.h"

namespace dudedi {
namespace {

struct ShownGame {
    int players;
    int sets;  ///< the goal in the property mode
    int money; ///< the goal in the money mode
};

// The groups appear on the page in this order.
constexpr ShownGame SHOWN_GAMES[] = {
    {2, 3, 30}, {2, 4, 40}, {3, 3, 30}, {3, 4, 40}, {4, 3, 30}, {4, 4, 40},
};

std::string headerOf(const GameSettingNew& setting) {
    // A three-set goal for two players gives "2P Mode - 3 Sets"; a goal of 30 in the money mode
    // gives "2P Mode - 30M".
    const std::string goal = setting.isGameModeProperty() ? std::to_string(setting.goalPropertySets) + " Sets"
                                                          : std::to_string(setting.goalMoney) + "M";
    return std::to_string(setting.totalPlayer) + "P Mode - " + goal;
}

/// A best result counts what the goal does not: cash in the property mode, sets in the money mode.
std::string bestOf(const GameSettingNew& setting) {
    const int best = DataCenter::getNewBestStatsByDetail(setting);
    return setting.isGameModeProperty() ? millions(best) : std::to_string(best) + " Set(s)";
}

ListGroup groupOf(const GameSettingNew& setting) {
    return {headerOf(setting),
            {
                {"Win: " + std::to_string(DataCenter::getNewWinStatsByDetail(setting))},
                {"Loss: " + std::to_string(DataCenter::getNewLossStatsByDetail(setting))},
                {"Best: " + bestOf(setting)},
            }};
}

std::vector<ListGroup> groupsOf(bool isHard) {
    const std::string mode = DataCenter::getGameMode();
    GameSettingNew setting;
    std::vector<ListGroup> groups;
    for (const auto& [players, sets, money] : SHOWN_GAMES) {
        setting.setContent(mode, isHard, players, setting.isGameModeProperty() ? sets : money);
        groups.push_back(groupOf(setting));
    }
    return groups;
}

} // namespace

// Any text other than `MODE_HARD` selects the easy results.
StatsByDifficulty::StatsByDifficulty(std::string_view strModeDifficulty)
    : StatsPage(groupsOf(strModeDifficulty == GameLogicZK::MODE_HARD)) {}

} // namespace dudedi
