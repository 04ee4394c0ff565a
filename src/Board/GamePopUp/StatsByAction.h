#pragma once

#include "Board/GamePopUp/StatsPage.h"

namespace dudedi {

/// The all-time action records, with a tick for every milestone that one has reached.
class StatsByAction : public StatsPage {
public:
    StatsByAction();
};

} // namespace dudedi
