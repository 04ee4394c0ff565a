/*
 * Looks the addresses up anew on each call; storing one in myIP is left to callers.
 */
#include "Play/P2PLAN/Transport/DeviceAddress.h"

#include "Engine/Platform/NetworkInterfaces.h"

namespace dudedi {

std::string GameLogicZK::getMyOwnIP() {
    const std::vector<std::string> addresses = NetworkInterfaces::ipv4Addresses();
    return addresses.empty() ? "" : addresses.front();
}

} // namespace dudedi
