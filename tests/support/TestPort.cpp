#include "support/TestPort.h"

#include "Play/P2PLAN/Transport/MessageLink.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace dudedi {
namespace {

/// Below the range from which the system takes the ports of outgoing connections.
constexpr int FIRST_PORT = 20000;
constexpr int PORT_COUNT = 10000;

/// A name that one process at a time can hold, in the system's abstract namespace of local sockets: it
/// leaves no file and goes with the last process that holds it, however that process ends.
bool holdName(const std::string& name) {
    const int holder = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::memcpy(address.sun_path + 1, name.data(), name.size()); // a leading 0 makes the name abstract
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (holder >= 0 && bind(holder, reinterpret_cast<const sockaddr*>(&address), size) == 0) {
        return true; // kept open for the rest of the process
    }
    close(holder);
    return false;
}

/// No program listens on the port, on any address: a socket that reuses addresses, as a room's does, can
/// bind every address there.
bool isFree(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in everywhere{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_ANY)}, .sin_zero = {}};
    const bool isBound = bind(probe, reinterpret_cast<const sockaddr*>(&everywhere), sizeof everywhere) == 0;
    close(probe);
    return isBound;
}

/// Processes started together try different ports first.
std::uint16_t choosePort() {
    const int start = getpid() % PORT_COUNT;
    for (int step = 0; step < PORT_COUNT; ++step) {
        const int port = FIRST_PORT + (start + step) % PORT_COUNT;
        if (isFree(port) && holdName("dudedi-test-port-" + std::to_string(port))) {
            return port;
        }
    }
    throw std::runtime_error("no free port for the tests' rooms");
}

/// Before any test, so that no room ever opens on the game's port.
const std::uint16_t chosenAtStart = testPort();

} // namespace

std::uint16_t testPort() {
    static const std::uint16_t port = [] {
        const std::uint16_t chosen = choosePort();
        moveRoomPortForTests(chosen);
        return chosen;
    }();
    return port;
}

} // namespace dudedi
