/*
 * Holds the values of the current run beside the local store, and resets them together when the
 * run ends.
 */
#include "Rules/Settings/DataCenter.h"

#include <optional>

namespace dudedi::DataCenter {
namespace {

std::optional<GameSettingNew> currentGameSetting;

} // namespace

GameSettingNew getCurrentGameSetting() {
    // Until a setting is stored, each call builds a new one, so two calls may give different
    // starting seats.
    return currentGameSetting ? *currentGameSetting : GameSettingNew();
}

void setCurrentGameSetting(const GameSettingNew& setting) {
    currentGameSetting = setting;
}

VersionInfo getVersionInfo() {
    return {.versionNum = DUDEDI_VERSION, .versionLabel = DUDEDI_VERSION};
}

void close() {
    closeStore();
    IS_LAN_MISSION = false;
    LAN_MISSION = NO_LAN_MISSION;
    IsGameQuitted = false;
    currentGameSetting.reset();
}

} // namespace dudedi::DataCenter

namespace dudedi::GameLogicZK {

void resetIsGameQuitted() {
    DataCenter::IsGameQuitted = false;
}

} // namespace dudedi::GameLogicZK
