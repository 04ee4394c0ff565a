#pragma once

#include "Board/GameScreen.h"
#include "Play/P2PLAN/Table/GameTableNewLAN.h"
#include "Play/P2PLAN/Table/MoveFollower.h"
#include "Rules/Settings/DataCenter.h"

namespace dudedi {

/// The screen of a network game: its table, and the follower through which a room shows moves on it.
class PanelScreenForGameTableNewLAN : public GameScreen {
public:
    explicit PanelScreenForGameTableNewLAN(SendMove fncGameSend)
        : gameTable(addTable<GameTableNewLAN>(std::move(fncGameSend))), follower(gameTable) {
        DataCenter::IS_LAN_MISSION = true;
    }

    GameTableNewLAN& gameTable;
    MoveFollower follower;
};

} // namespace dudedi
