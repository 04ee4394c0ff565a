#pragma once

#include "Rules/CardElement/Card.h"

#include <optional>
#include <vector>

namespace dudedi {

/// A card of a table that may be given in payment, and where it lies.
struct CardPayment {
    Card strCardName;
    /// Nothing for a card of the cash pile.
    std::optional<GroupName> strGroup;
    int intValue = strCardName->cardValue;
};

inline int getTotal(const std::vector<CardPayment>& payments) {
    int total = 0;
    for (const CardPayment& payment : payments) {
        total += payment.intValue;
    }
    return total;
}

} // namespace dudedi
