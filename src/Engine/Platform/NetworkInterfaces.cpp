/*
 * Lists this device's IPv4 addresses, read afresh from the system at each call or replaced by one
 * pinned address. The pin is one value for the whole process and is looked at first; the system is
 * asked only without it. A failure to list the interfaces gives the same empty result as having
 * none.
 */
#include "Engine/Platform/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <array>
#include <memory>

namespace dudedi::NetworkInterfaces {
namespace {

std::optional<std::string> pinned;

bool isReachableByIpv4(const ifaddrs& entry) {
    const unsigned active = IFF_UP | IFF_RUNNING;
    // Loopback is in the mask but not in the expected value, so one comparison demands both active
    // bits and refuses loopback. An interface without an address has a null pointer here, hence
    // the test before the family.
    return (entry.ifa_flags & (active | IFF_LOOPBACK)) == active && entry.ifa_addr &&
           entry.ifa_addr->sa_family == AF_INET;
}

std::string dottedAddressOf(const ifaddrs& entry) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry.ifa_addr)->sin_addr, text.data(),
              text.size());
    return text.data();
}

std::vector<std::string> askTheSystem() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return {};
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    std::vector<std::string> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (isReachableByIpv4(*entry)) {
            addresses.push_back(dottedAddressOf(*entry));
        }
    }
    return addresses;
}

} // namespace

std::vector<std::string> ipv4Addresses() {
    if (!pinned) {
        return askTheSystem();
    }
    return pinned->empty() ? std::vector<std::string>{} : std::vector{*pinned};
}

void pinAddress(std::optional<std::string> address) {
    pinned = std::move(address);
}

const std::optional<std::string>& pinnedAddress() {
    return pinned;
}

} // namespace dudedi::NetworkInterfaces
