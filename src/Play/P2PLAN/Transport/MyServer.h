#pragma once

#include "Engine/Display/Node.h"
#include "Play/P2PLAN/Transport/MessageLink.h"
#include "Play/P2PLAN/Transport/P2PRoom.h"

#include <functional>
#include <string>
#include <string_view>

namespace dudedi {

/// The host's end of the network: the listening socket and one connection for each guest's address.
///
/// The sockets belong to the process and stay open until `doCloseSocket`, so that the last move still
/// reaches the guests when the room has gone. A disposed server only hears nothing more from them.
class MyServer : public Node {
public:
    /// The most connections that may wait without a seat; the oldest gives way to a new one.
    static constexpr std::size_t MAX_UNSEATED = 16;

    struct Handlers {
        std::function<void(const SocketMsg&, const std::string& address)> onMessage;
        std::function<void(const std::string& reason)> onSendFailed;
        /// Never for a connection that this device has closed or replaced.
        std::function<void(const std::string& address)> onConnectionEnded;
        std::function<bool(const std::string& address)> hasSeat;
    };

    explicit MyServer(Handlers handlers);

    /// Listens on the device's address. A later connection from an address takes the earlier one's place.
    P2PRoom::Status doCreateRoom();
    /// Closes the connections that have no seat, and from now on every new one.
    void stopAdmitting();

    void send(const std::string& address, std::string_view kind, std::string_view payload);
    void disconnect(const std::string& address);

    static void doCloseSocket();

private:
    void admit(TcpConnection connection);
    void makeRoomToWait();
    MessageLink::Handlers handlersFor(const std::string& address);

    Handlers handlers;
    bool isAdmitting = true;
};

} // namespace dudedi
