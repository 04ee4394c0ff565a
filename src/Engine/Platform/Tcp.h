#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// TCP over IPv4 on the one thread. No call blocks, and a handler runs only when the main loop runs the
// events that `Tcp::takeEvents` gives it. A handler may destroy any socket, its own included.
namespace dudedi {

/// One connection. Destroying it closes it, and reports nothing.
class TcpConnection {
public:
    /// A peer that leaves more than this unread has ended.
    static constexpr std::size_t MAX_UNSENT_BYTES = 1024 * 1024;

    struct Handlers {
        std::function<void(std::string_view bytes)> onData;
        /// The peer has closed the connection, or it has broken. Nothing follows.
        std::function<void()> onEnded;
    };

    /// Starts to connect; `onOutcome` hears no error once the connection is made.
    /// Throws std::system_error when the attempt fails at once.
    static TcpConnection connect(const std::string& address, std::uint16_t port,
                                 std::function<void(std::error_code)> onOutcome);

    /// Starts to read from a connection that has been made.
    void receive(Handlers handlers);
    /// What the system does not take at once follows later.
    std::error_code send(std::string_view bytes);

    /// Both are empty for a connection that is not, or no longer, there.
    std::string localAddress() const;
    std::string remoteAddress() const;

private:
    friend class TcpListener;
    class Socket;

    explicit TcpConnection(std::shared_ptr<Socket> socket) : socket(std::move(socket)) {}

    std::shared_ptr<Socket> socket;
};

/// A listening socket. Destroying it closes it, and its port is free again at once.
class TcpListener {
public:
    /// Throws std::system_error when it cannot listen there.
    TcpListener(const std::string& address, std::uint16_t port,
                std::function<void(TcpConnection)> onAccepted);

private:
    class Socket;

    std::shared_ptr<Socket> socket;
};

/// The main loop's side of the sockets.
namespace Tcp {

using Event = std::function<void()>;

bool hasSockets();

/// What has happened since the last call, at most one read for each socket, for the caller to run.
std::vector<Event> takeEvents();

/// Sleeps until there is an event to take, `otherInput` (a file descriptor) is readable, or `seconds`
/// have passed. It needs a socket to wait on.
void wait(double seconds, std::optional<int> otherInput);

} // namespace Tcp
} // namespace dudedi
