/*
 * Keeps win counts, loss counts and best results in the local store, under a path of game mode,
 * kind of statistic and the setting's own statistics key. The public functions differ only in the
 * kind they pass on; reading and writing build the same path, so two settings with equal mode and
 * key share their numbers. A number that was never stored reads as 0.
 */
#include "Rules/Settings/Statistics.h"

#include "Rules/Settings/LocalStore.h"
#include "Rules/Settings/Tokens.h"

namespace dudedi::DataCenter {
namespace {

constexpr std::string_view NEW_WIN_STATS = "new_win_stats";
constexpr std::string_view NEW_LOSS_STATS = "new_loss_stats";
constexpr std::string_view NEW_BEST_STATS = "new_best_stats";

/// Never the stored mode text itself, which could be any text and so name another key of the store.
std::string_view getModeKey(const GameSettingNew& setting) {
    return setting.isGameModeProperty() ? GameLogicZK::MODE_PROPERTY : GameLogicZK::MODE_MONEY;
}

int getStatistic(const GameSettingNew& setting, std::string_view kind) {
    return getDataInteger({getModeKey(setting), kind, setting.getDataStatsKey()}, 0);
}

void incrementStatistic(const GameSettingNew& setting, std::string_view kind) {
    addToDataInteger({getModeKey(setting), kind, setting.getDataStatsKey()}, 1);
}

} // namespace

int getNewWinStatsByDetail(const GameSettingNew& setting) {
    return getStatistic(setting, NEW_WIN_STATS);
}

void incrementNewWinStatsByDetail(const GameSettingNew& setting) {
    incrementStatistic(setting, NEW_WIN_STATS);
}

int getNewLossStatsByDetail(const GameSettingNew& setting) {
    return getStatistic(setting, NEW_LOSS_STATS);
}

void incrementNewLossStatsByDetail(const GameSettingNew& setting) {
    incrementStatistic(setting, NEW_LOSS_STATS);
}

int getNewBestStatsByDetail(const GameSettingNew& setting) {
    return getStatistic(setting, NEW_BEST_STATS);
}

// A tie is no record: with 12 stored, 12 returns false and 12, while 13 is stored and returned as
// the new best. With nothing stored the best reads as 0, so a first result must be above 0 to
// count.
BestResult setNewBestStatsByDetail(const GameSettingNew& setting, int value) {
    const int best = getNewBestStatsByDetail(setting);
    if (value <= best) {
        return {.isNewRecord = false, .highScore = best};
    }
    setDataStorage({getModeKey(setting), NEW_BEST_STATS, setting.getDataStatsKey()}, value);
    return {.isNewRecord = true, .highScore = value};
}

void doRemoveStatsByDifficulty(const GameSettingNew& setting) {
    // The mode is the first step of the path, so deleting there takes the three kinds beneath it
    // at once and leaves the other mode alone.
    deleteDataStorage(getModeKey(setting));
}

void migrateData() {
    for (const std::string_view kind : {NEW_WIN_STATS, NEW_LOSS_STATS, NEW_BEST_STATS}) {
        // For example, wins move from "new_win_stats" to "MODE_PROPERTY" / "new_win_stats", where
        // getStatistic looks for them.
        moveDataStorage(kind, {GameLogicZK::MODE_PROPERTY, kind});
    }
}

} // namespace dudedi::DataCenter
