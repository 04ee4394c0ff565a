#pragma once

#include "Engine/Platform/Tcp.h"
#include "Play/P2PLAN/Messages/MsgHandler.h"
#include "Play/P2PLAN/Transport/Blocks.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace dudedi {

/// The port on which a host listens and to which a guest connects.
inline constexpr std::uint16_t ipport = 9950;

/// The port of this process's rooms: `ipport`, which the game never changes. Tests move it to one of their
/// own, so that a test run keeps out of the way of a game that hosts a room on the same machine, and of
/// other test runs.
std::uint16_t roomPort();
void moveRoomPortForTests(std::uint16_t port);

/// A connection between host and guest that carries envelopes. Destroying it closes it. A handler may do
/// that, and what else had arrived is then dropped.
class MessageLink {
public:
    struct Handlers {
        std::function<void(const SocketMsg&)> onMessage;
        /// Something arrived that does not inflate.
        std::function<void(std::string_view reason)> onDamage;
        std::function<void()> onEnded;
    };

    MessageLink(TcpConnection connection, Handlers handlers);

    std::error_code send(const SocketMsgRaw& envelope);

private:
    class Receiver;

    TcpConnection connection;
    std::shared_ptr<const Handlers> handlers; ///< the receiver falls silent when these are gone
};

} // namespace dudedi
