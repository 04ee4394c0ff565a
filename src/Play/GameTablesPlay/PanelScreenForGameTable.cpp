/*
 * Resets the shared play state, then stores one setting as the current one before building the
 * table from that same setting.
 */
#include "Play/GameTablesPlay/PanelScreenForGameTable.h"

#include "Play/GameTablesPlay/GameTableNew.h"
#include "Rules/Settings/DataCenter.h"

namespace dudedi {

PanelScreenForGameTable::PanelScreenForGameTable() {
    DataCenter::IS_LAN_MISSION = false;
    GameLogicZK::resetPlayerHandIsTapCenterRegional();
    const GameSettingNew setting;
    DataCenter::setCurrentGameSetting(setting);
    addTable<GameTableNew>(setting);
}

} // namespace dudedi
