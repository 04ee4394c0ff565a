#pragma once

#include "Board/Basics/StageSize.h"
#include "Engine/Controls/GroupedList.h"

#include <vector>

namespace dudedi {

/// The look of a statistics page: groups of rows to read, with any tick at the right.
class StatsPage : public GroupedList {
protected:
    explicit StatsPage(const std::vector<ListGroup>& groups)
        : GroupedList({StageWidth, 550}, groups, {.scale = 2, .rowLook = {.iconSide = IconSide::Right}}) {}
};

} // namespace dudedi
