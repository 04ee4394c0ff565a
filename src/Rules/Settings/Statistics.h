#pragma once

#include "Rules/Settings/GameSettingNew.h"

/// Wins, losses and best results, filed under a setting's game mode and statistics key.
namespace dudedi::DataCenter {

int getNewWinStatsByDetail(const GameSettingNew& setting);
void incrementNewWinStatsByDetail(const GameSettingNew& setting);

int getNewLossStatsByDetail(const GameSettingNew& setting);
void incrementNewLossStatsByDetail(const GameSettingNew& setting);

struct BestResult {
    bool isNewRecord = false;
    /// The best result as it is now stored.
    int highScore = 0;
};

int getNewBestStatsByDetail(const GameSettingNew& setting);
/// Stores `value` only when it beats the stored best.
BestResult setNewBestStatsByDetail(const GameSettingNew& setting, int value);

/// Clears every statistic of the setting's game mode, whatever its difficulty.
void doRemoveStatsByDifficulty(const GameSettingNew& setting);

/// Older stores kept their statistics at the top level; this files them under the property mode.
void migrateData();

} // namespace dudedi::DataCenter
