#pragma once

#include "Rules/CardElement/Card.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dudedi {

inline constexpr char CHAR_BLOCK_OR_CARD_SPLITTER = '@';

/// The cards' names joined by "@".
std::string writeCardList(const std::vector<Card>& cards);

/// Reads such a text from outside: nothing for an unknown name, or for more cards than the deck holds.
std::optional<std::vector<Card>> readCardList(std::string_view text);

} // namespace dudedi
