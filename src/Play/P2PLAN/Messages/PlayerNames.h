#pragma once

#include <string>
#include <string_view>

// The names under which players sit in a room.
namespace dudedi {

/// `name` as it may stand in a table info: without separators and control characters, and cut short.
std::string cleanName(std::string_view name);

namespace GameLogicZK {

/// A heavenly body.
std::string getRandomHostName();
/// A bird.
std::string getRandomGuestName();

} // namespace GameLogicZK
} // namespace dudedi
