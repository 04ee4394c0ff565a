/*
 * Builds the settings of a game from the stored choices and turns them back into the tokens that
 * name its statistics. The constructor takes a snapshot, so later changes in the store do not
 * reach it. setContent overwrites only the values that decide where statistics are filed.
 */
#include "Rules/Settings/GameSettingNew.h"

#include "Rules/Settings/Chance.h"
#include "Rules/Settings/SettingChoices.h"
#include "Rules/Settings/StoredSettings.h"

#include <cmath>

namespace dudedi {
namespace {

/// Rounding gives the first and the last seat half the chance of those between.
int drawStartingSeat(int players) {
    // With 4 players the draw lies in [0, 3): below 0.5 gives seat 0, from there to 1.5 seat 1,
    // and so on, so the chances are 1/6, 1/3, 1/3 and 1/6.
    return static_cast<int>(std::lround(Chance::uniform() * (players - 1)));
}

} // namespace

// Members are initialised in the order of their declaration, so totalPlayer must stay declared
// before intTurn, which is drawn from it.
GameSettingNew::GameSettingNew()
    : gameMode(DataCenter::getGameMode()), isHard(DataCenter::getNewDifficulty() == GameLogicZK::MODE_HARD),
      goalPropertySets(DataCenter::getNewGoalPropertyByInt()), goalMoney(DataCenter::getNewGoalMoneyByInt()),
      totalPlayer(DataCenter::getNewNumPlayerModeByInt()),
      numCardFadeBySec(DataCenter::getCardFadeModeBySecond()), intTurn(drawStartingSeat(totalPlayer)) {}

void GameSettingNew::setContent(std::string_view mode, bool hard, int players, int goal) {
    gameMode = mode;
    isHard = hard;
    totalPlayer = players;
    // This reads the mode set just above; the goal of the other mode keeps its old value.
    if (isGameModeProperty()) {
        goalPropertySets = goal;
    } else {
        goalMoney = goal;
    }
}

bool GameSettingNew::isGameModeProperty() const {
    return gameMode == GameLogicZK::MODE_PROPERTY;
}

std::string_view GameSettingNew::getStrModeDifficult() const {
    return isHard ? GameLogicZK::MODE_HARD : GameLogicZK::MODE_EASY;
}

std::string_view GameSettingNew::getStrModeNumPlayer() const {
    return GameLogicZK::PLAYER_COUNTS.getToken(totalPlayer);
}

std::string_view GameSettingNew::getGoalNum() const {
    return isGameModeProperty() ? GameLogicZK::PROPERTY_GOALS.getToken(goalPropertySets)
                                : GameLogicZK::MONEY_GOALS.getToken(goalMoney);
}

std::string GameSettingNew::getDataStatsKey() const {
    return std::string(getStrModeDifficult()) + '-' + std::string(getStrModeNumPlayer()) + '-' +
           std::string(getGoalNum());
}

} // namespace dudedi
