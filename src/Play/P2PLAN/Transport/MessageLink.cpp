#include "Play/P2PLAN/Transport/MessageLink.h"

#include "Engine/Display/Failures.h"

namespace dudedi {
namespace {

std::uint16_t portOfRooms = ipport;

} // namespace

std::uint16_t roomPort() {
    return portOfRooms;
}

void moveRoomPortForTests(std::uint16_t port) {
    portOfRooms = port;
}

/// Turns the connection's bytes into calls of the link's handlers. It lives with the connection's own
/// handlers, so it outlasts a link that is destroyed in the middle of a read.
class MessageLink::Receiver {
public:
    explicit Receiver(std::weak_ptr<const Handlers> handlers) : handlers(std::move(handlers)) {}

    void onData(std::string_view bytes) { reader.feed(bytes); }
    void onEnded() const { tell(&Handlers::onEnded); }

private:
    void onBlock(std::string_view text) const {
        for (const SocketMsg& message : MsgHandler::getMsgs(text)) {
            tell(&Handlers::onMessage, message);
        }
    }

    /// A handler that fails does not cost the messages behind its own.
    template <class Handler, class... Args>
    void tell(Handler Handlers::*handler, const Args&... args) const {
        if (const auto listener = handlers.lock()) {
            Failures::guard([&] { (*listener.*handler)(args...); });
        }
    }

    std::weak_ptr<const Handlers> handlers;
    BlockReader reader{{
        .onBlock = [this](std::string_view text) { onBlock(text); },
        .onDamage = [this](std::string_view reason) { tell(&Handlers::onDamage, reason); },
    }};
};

MessageLink::MessageLink(TcpConnection madeConnection, Handlers linkHandlers)
    : connection(std::move(madeConnection)), handlers(std::make_shared<Handlers>(std::move(linkHandlers))) {
    const auto receiver = std::make_shared<Receiver>(handlers);
    connection.receive({
        .onData = [receiver](std::string_view bytes) { receiver->onData(bytes); },
        .onEnded = [receiver] { receiver->onEnded(); },
    });
}

std::error_code MessageLink::send(const SocketMsgRaw& envelope) {
    return connection.send(packBlock(envelope.getFormMsg()));
}

} // namespace dudedi
