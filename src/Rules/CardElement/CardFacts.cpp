/*
 * Searches a card's colour list; cash has none and never matches.
 */
#include "Rules/CardElement/CardFacts.h"

#include <algorithm>

namespace dudedi {

bool CardFacts::hasColor(CardColor color) const {
    return std::ranges::find(arrColorCodes, color) != arrColorCodes.end();
}

} // namespace dudedi
