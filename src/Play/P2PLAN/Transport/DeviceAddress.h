#pragma once

#include <string>

namespace dudedi::GameLogicZK {

/// This device's address as found when the player last chose to create a room. The host listens on it.
inline std::string myIP;

/// The first IPv4 address of an active interface; empty when there is none.
std::string getMyOwnIP();

} // namespace dudedi::GameLogicZK
