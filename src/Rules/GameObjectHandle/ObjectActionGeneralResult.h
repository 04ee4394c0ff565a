#pragma once

#include "Rules/CardElement/Card.h"

#include <optional>
#include <vector>

namespace dudedi {

/// Whether a hand selection is one playable action at all, whoever it is aimed at.
struct ObjectActionGeneralResult {
    bool isValid = false;
    bool isAttack = false;
    /// The action hits every opponent, so no target is chosen.
    bool isAttackMany = false;
    /// The main card; a valid result always has one.
    std::optional<Card> strActionName;
    /// The rider cards played with it.
    std::vector<Card> arrSubActions;
};

} // namespace dudedi
