#pragma once

#include "Board/GamePopUp/DecisionPopUp.h"

#include <vector>

namespace dudedi {

/// The target picker: one row for each opponent. It answers `DecideTarget`, or nothing after "BACK".
class TargetSelection2 : public DecisionPopUp {
public:
    /// `arrOpponents` are seat numbers.
    explicit TargetSelection2(const std::vector<int>& arrOpponents);
};

} // namespace dudedi
