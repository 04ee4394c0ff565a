#pragma once

#include "Rules/Settings/ActionRecords.h"
#include "Rules/Settings/GameSettingNew.h"
#include "Rules/Settings/LocalStore.h"
#include "Rules/Settings/Statistics.h"
#include "Rules/Settings/StoredSettings.h"

#include <string_view>

/// All that the program remembers: the local store (the headers above) and the values of this run.
namespace dudedi::DataCenter {

inline constexpr int NO_LAN_MISSION = -1;

/// A network game's table is in use.
inline bool IS_LAN_MISSION = false;
/// The complete sets that win the network game.
inline int LAN_MISSION = NO_LAN_MISSION;
/// The player has left a game through the side menu; the sounds are silent until the next one.
inline bool IsGameQuitted = false;

/// The setting of this run's latest single-player game; before any, a fresh one.
GameSettingNew getCurrentGameSetting();
void setCurrentGameSetting(const GameSettingNew& setting);

struct VersionInfo {
    std::string_view versionNum;
    std::string_view versionLabel;
};

VersionInfo getVersionInfo();

/// Ends the run: writes what is unwritten, then forgets the store and the values above.
void close();

} // namespace dudedi::DataCenter

namespace dudedi::GameLogicZK {

void resetIsGameQuitted();

} // namespace dudedi::GameLogicZK
