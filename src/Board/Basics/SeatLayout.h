#pragma once

#include "Board/Basics/StageSize.h"
#include "Engine/Platform/Geometry.h"

#include <array>

namespace dudedi {

/// Where a seat stands at its table. Slot 0 is the local player's, at the bottom left.
struct SeatPlace {
    /// The table group's place within its seat.
    static constexpr Point TABLE_GROUP_OFFSET{0, 160};

    int intPlayerDisplayIndex = 0;
    int intTotalPlayer = 1;

    constexpr bool isMainPlayer() const { return intPlayerDisplayIndex == 0; }

    constexpr Point position() const {
        constexpr std::array<Point, 4> OBJ_PLAYER_XY{{{0, 410}, {0, 0}, {320, 0}, {320, 410}}};
        return OBJ_PLAYER_XY.at(intPlayerDisplayIndex);
    }

    /// Half the stage for a seat that has a neighbour in its row.
    constexpr float width() const {
        const int playersThatFillTheRow = isMainPlayer() ? 4 : 3;
        return intTotalPlayer >= playersThatFillTheRow ? StageWidth / 2 : StageWidth;
    }

    constexpr Size tableGroupSize() const { return {width(), 180}; }
};

} // namespace dudedi
