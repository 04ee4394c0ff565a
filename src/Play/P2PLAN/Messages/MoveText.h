#pragma once

#include "Play/P2PLAN/Messages/ZKLANMove.h"

#include <string>
#include <string_view>

// A move as it travels: one JSON object of twenty keys.
namespace dudedi {

std::string getLANMove(const ZKLANMove& move);

/// An absent or null key gives the empty value. Throws MalformedMessage unless the type, the card names,
/// the table strings and the amount are well formed. Whether the labels name seats is for `TableInfo` to say.
ZKLANMove readLANMove(std::string_view text);

} // namespace dudedi
