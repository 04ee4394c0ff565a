#pragma once

#include <optional>
#include <string>
#include <vector>

/// The addresses under which other devices can reach this one.
namespace dudedi::NetworkInterfaces {

/// The IPv4 addresses of the active interfaces in the system's order, without loopback.
std::vector<std::string> ipv4Addresses();

/// Lets several devices run on one machine: from now on `address` is this device's only one, and its
/// connections start from there. The empty text means no network; nothing, the real interfaces again.
void pinAddress(std::optional<std::string> address);
const std::optional<std::string>& pinnedAddress();

} // namespace dudedi::NetworkInterfaces
