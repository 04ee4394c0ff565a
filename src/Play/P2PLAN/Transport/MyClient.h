#pragma once

#include "Engine/Display/Node.h"
#include "Play/P2PLAN/Transport/MessageLink.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dudedi {

/// A guest's end of the network: one connection to the host, which closes when the client is disposed.
class MyClient : public Node {
public:
    static constexpr double CONNECT_SECONDS = 10;

    struct Handlers {
        /// The connection is made and the handshake sent.
        std::function<void()> onJoined;
        /// May throw MalformedMessage, which comes back through `onError`.
        std::function<void(const SocketMsg&)> onMessage;
        /// The host has closed the connection, or it has broken.
        std::function<void()> onHostDisconnected;
        std::function<void(const std::string& reason)> onError;
    };

    MyClient(Handlers handlers, std::string name);

    /// `address` is what the player typed.
    void doJoinRoom(const std::string& address);
    bool isConnected() const { return clientSocket.has_value(); }
    void doSendMsg(std::string_view kind, std::string_view payload);
    void doCloseSocket();

private:
    void onAttemptEnded(std::error_code error);
    void onConnectionEnded();
    void receive(const SocketMsg& message);
    void reportUnreadable(std::string_view reason);

    Handlers handlers;
    std::string strClientName;
    std::string localAddress;
    std::optional<TcpConnection> attempt;
    Ref<Node> attemptTimer;
    std::optional<MessageLink> clientSocket;
};

} // namespace dudedi
