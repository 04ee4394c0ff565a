#pragma once

#include "Rules/CardElement/Card.h"

#include <optional>
#include <vector>

namespace dudedi {

/// The best rent that can be asked, on which group and with which card.
struct ObjectPropertyRent {
    /// 0, with no group, when nothing fits.
    int intRentValue = 0;
    std::optional<GroupName> strGroup;
    std::optional<Card> strRentCard;
};

/// A seat's complete sets in key order, each with the best rent that its hand can ask on it.
struct ObjectPropertySetDetail {
    int totalSet = 0;
    std::vector<ObjectPropertyRent> arrGroup;
};

} // namespace dudedi
