/*
 * Turns the readiness of sockets into events that the main loop runs later. Asio's handlers run
 * only inside `takeEvents` and `wait`, and each just appends a closure to the shared hub. Running
 * that closure does the actual read, write or accept, and arms the next wait where one is needed.
 * Every socket holds the hub, so it goes with the last of them.
 */
#include "Engine/Platform/Tcp.h"

#include "Engine/Platform/NetworkInterfaces.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/posix/stream_descriptor.hpp>

#include <array>
#include <chrono>
#include <utility>

namespace dudedi {
namespace {

using asio::ip::tcp;

/// The most that one connection hands over per frame, so that a flood cannot hold the frame up.
constexpr std::size_t READ_BYTES = 8 * 1024;

/// What all sockets share; it lives for as long as one of them does. Asio only notes here which socket
/// is ready. The reading and writing is left to the events.
struct Hub {
    asio::io_context context{1};
    // Without this the context would stop once no wait is pending, and later polls would do
    // nothing.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::vector<Tcp::Event> events;
};

std::weak_ptr<Hub> sharedHub;

std::shared_ptr<Hub> joinHub() {
    std::shared_ptr<Hub> hub = sharedHub.lock();
    if (!hub) {
        sharedHub = hub = std::make_shared<Hub>();
    }
    return hub;
}

/// An Asio handler that leaves `step` as an event, to run on `socket` if that is still there by then.
template <class Socket, class Step>
auto asEvent(Socket& socket, Step step) {
    // The hub may be held by reference, because the handler is stored in the hub's own context.
    // The socket is held weakly, as an earlier event may destroy it; the lock then keeps it alive
    // until the step returns, even if that step drops the connection.
    return [&hub = *socket.hub, weak = socket.weak_from_this(), step](std::error_code error) {
        hub.events.push_back([weak, step, error] {
            if (const auto alive = weak.lock()) {
                step(*alive, error);
            }
        });
    };
}

tcp::endpoint endpointOf(const std::string& address, std::uint16_t port) {
    return {asio::ip::make_address_v4(address), port};
}

bool mustWait(std::error_code error) {
    return error == asio::error::would_block || error == asio::error::interrupted;
}

} // namespace

class TcpConnection::Socket : public std::enable_shared_from_this<Socket> {
public:
    void connect(const tcp::endpoint& peer, std::function<void(std::error_code)> onOutcome) {
        stream.open(tcp::v4());
        if (const auto& own = NetworkInterfaces::pinnedAddress()) {
            // Port 0 lets the system choose a free one; only the address matters here.
            stream.bind(endpointOf(*own, 0));
        }
        stream.async_connect(
            peer, asEvent(*this, [onOutcome](Socket&, std::error_code error) { onOutcome(error); }));
    }

    void receive(Handlers newHandlers) {
        handlers = std::move(newHandlers);
        std::error_code ignored; // a connection that is broken already says so at its first read
        // Reads and writes happen inside events on the main thread, so neither may block.
        stream.non_blocking(true, ignored);
        stream.set_option(tcp::no_delay(true), ignored);
        awaitData();
    }

    std::error_code send(std::string_view bytes) {
        if (!stream.is_open()) {
            return asio::error::not_connected;
        }
        // A backlog means that a wait for room is already pending. New bytes then only join the
        // end, which keeps their order and avoids a second wait.
        const bool isAwaitingRoom = !unsent.empty();
        unsent += bytes;
        // The check comes before any write, so the new bytes count in full: 1,048,000 waiting plus
        // 1,000 more exceeds 1,048,576 and ends the connection. The caller gets no error for it;
        // `onEnded` tells instead.
        if (unsent.size() >= MAX_UNSENT_BYTES) {
            giveUp();
            return {};
        }
        return isAwaitingRoom ? std::error_code() : write();
    }

    // Declared before the stream, so that the context exists first and outlives it.
    const std::shared_ptr<Hub> hub = joinHub();
    tcp::socket stream{hub->context};

private:
    void awaitData() {
        stream.async_wait(tcp::socket::wait_read, asEvent(*this, [](Socket& self, auto) { self.read(); }));
    }

    void read() {
        std::array<char, READ_BYTES> buffer;
        std::error_code error;
        const std::size_t count = stream.read_some(asio::buffer(buffer), error);
        // A false alarm just leads to the next wait. Any other error, the peer's orderly close
        // included, is the end.
        if (error && !mustWait(error)) {
            giveUp();
            handlers.onEnded();
            return;
        }
        // Armed before the handler runs, so that a close from within it, as by an overflowing
        // `send`, ends this wait and gets reported. Data beyond one buffer keeps the socket
        // readable: 20,000 bytes arrive as 8192, 8192 and 3616 in separate events.
        awaitData();
        if (count > 0) {
            handlers.onData({buffer.data(), count});
        }
    }

    std::error_code write() {
        std::error_code error;
        // Only what the system took is removed; on an error that is zero bytes.
        unsent.erase(0, stream.write_some(asio::buffer(unsent), error));
        if (error && !mustWait(error)) {
            unsent.clear();
            return error;
        }
        if (!unsent.empty()) {
            stream.async_wait(tcp::socket::wait_write,
                              asEvent(*this, [](Socket& self, auto) { self.write(); }));
        }
        return {};
    }

    /// The waiting read then fails, and reports the end.
    void giveUp() {
        std::error_code ignored;
        stream.close(ignored);
        unsent = {};
    }

    Handlers handlers;
    // While the stream is open, this is non-empty between calls only if a wait for room is
    // pending.
    std::string unsent;
};

TcpConnection TcpConnection::connect(const std::string& address, std::uint16_t port,
                                     std::function<void(std::error_code)> onOutcome) {
    auto socket = std::make_shared<Socket>();
    socket->connect(endpointOf(address, port), std::move(onOutcome));
    return TcpConnection(std::move(socket));
}

void TcpConnection::receive(Handlers handlers) {
    socket->receive(std::move(handlers));
}

std::error_code TcpConnection::send(std::string_view bytes) {
    return socket->send(bytes);
}

std::string TcpConnection::localAddress() const {
    std::error_code error;
    const tcp::endpoint end = socket->stream.local_endpoint(error);
    return error ? "" : end.address().to_string();
}

std::string TcpConnection::remoteAddress() const {
    std::error_code error;
    const tcp::endpoint end = socket->stream.remote_endpoint(error);
    return error ? "" : end.address().to_string();
}

class TcpListener::Socket : public std::enable_shared_from_this<Socket> {
public:
    Socket(const tcp::endpoint& own, std::function<void(TcpConnection)> onAccepted)
        : acceptor(hub->context, own, /*reuse_addr=*/true), onAccepted(std::move(onAccepted)) {
        // The peer may be gone by the time the event runs, and a blocking accept would then hang
        // the main loop.
        acceptor.non_blocking(true);
    }

    // Cannot be called from the constructor: `weak_from_this` is empty until the shared pointer
    // exists.
    void awaitConnection() {
        acceptor.async_wait(tcp::acceptor::wait_read,
                            asEvent(*this, [](Socket& self, auto) { self.accept(); }));
    }

    const std::shared_ptr<Hub> hub = joinHub();

private:
    void accept() {
        auto connection = std::make_shared<TcpConnection::Socket>();
        std::error_code error;
        acceptor.accept(connection->stream, error);
        // Comes before the handler and regardless of the error, so one failed accept does not stop
        // the listening.
        awaitConnection();
        if (!error) {
            onAccepted(TcpConnection(std::move(connection)));
        }
    }

    tcp::acceptor acceptor;
    std::function<void(TcpConnection)> onAccepted;
};

TcpListener::TcpListener(const std::string& address, std::uint16_t port,
                         std::function<void(TcpConnection)> onAccepted)
    : socket(std::make_shared<Socket>(endpointOf(address, port), std::move(onAccepted))) {
    socket->awaitConnection();
}

bool Tcp::hasSockets() {
    return !sharedHub.expired();
}

std::vector<Tcp::Event> Tcp::takeEvents() {
    const std::shared_ptr<Hub> hub = sharedHub.lock();
    if (!hub) {
        return {};
    }
    hub->context.poll();
    // The caller gets the list itself, so whatever is noted while it runs goes into a fresh one
    // for the next call.
    return std::exchange(hub->events, {});
}

void Tcp::wait(double seconds, std::optional<int> otherInput) {
    // Throws std::bad_weak_ptr when there is no socket, so check `hasSockets` first.
    const std::shared_ptr<Hub> hub(sharedHub);
    asio::posix::stream_descriptor input(hub->context);
    if (otherInput) {
        input.assign(*otherInput);
        input.async_wait(asio::posix::stream_descriptor::wait_read, [](std::error_code) {});
    }
    // Events noted earlier but not yet taken must not wait for the next one.
    if (hub->events.empty()) {
        hub->context.run_one_for(
            std::chrono::ceil<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
    }
    // The descriptor belongs to the caller; without this the destructor would close it.
    input.release();
    hub->context.poll(); // the cancelled wait for input must not cut the next sleep short
}

} // namespace dudedi
