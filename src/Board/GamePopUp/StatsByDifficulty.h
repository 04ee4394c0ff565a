#pragma once

#include "Board/GamePopUp/StatsPage.h"

#include <string_view>

namespace dudedi {

/// The wins, losses and best results of one difficulty in the stored game mode.
class StatsByDifficulty : public StatsPage {
public:
    /// `MODE_EASY` or `MODE_HARD`.
    explicit StatsByDifficulty(std::string_view strModeDifficulty);
};

} // namespace dudedi
