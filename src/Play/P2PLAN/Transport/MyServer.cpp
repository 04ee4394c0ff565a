/*
 * Accepts guests' connections and passes their messages to the owner's callbacks, with each guest
 * known by its remote address. The listener and the connection list are shared by the whole
 * process, so a new server first closes whatever an earlier one left open. A connection goes from
 * the listener's callback to `admit`, which drops it or stores it with the handlers built for its
 * address; `send` and `disconnect` then find it by that address. Callbacks into the server go
 * through a checked `Ref`, because the sockets can outlive it.
 */
#include "Play/P2PLAN/Transport/MyServer.h"

#include "Play/P2PLAN/Transport/DeviceAddress.h"

#include <algorithm>
#include <list>
#include <optional>
#include <utility>

namespace dudedi {
namespace {

struct GuestSocket {
    std::string address;
    MessageLink link;
};

std::optional<TcpListener> serverSocket;
/// Oldest first.
std::list<GuestSocket> objSockets;

} // namespace

MyServer::MyServer(Handlers handlers) : handlers(std::move(handlers)) {
    // Sockets left from an earlier server carry callbacks to that server, so they are closed
    // before this one opens its own.
    doCloseSocket();
}

P2PRoom::Status MyServer::doCreateRoom() {
    if (GameLogicZK::myIP.empty()) {
        return P2PRoom::NOT_ON_SAME_NETWORK;
    }
    try {
        serverSocket.emplace(GameLogicZK::myIP, roomPort(), [server = Ref(*this)](TcpConnection connection) {
            if (server) {
                server->admit(std::move(connection));
            }
        });
        return P2PRoom::OK;
    } catch (const std::system_error& failure) {
        // Just this one error asks the player to wait; every other system error gives the general
        // apology.
        const bool isInUse = failure.code().value() == static_cast<int>(std::errc::address_in_use);
        return isInUse ? P2PRoom::SLOW_CREATING_ROOM : P2PRoom::OOPS_PLEASE_TRY_LATER;
    }
}

void MyServer::stopAdmitting() {
    isAdmitting = false;
    // Seats are asked for at this moment, so guests must have theirs before this is called or they
    // are cut off.
    objSockets.remove_if([this](const GuestSocket& guest) { return !handlers.hasSeat(guest.address); });
}

void MyServer::send(const std::string& address, std::string_view kind, std::string_view payload) {
    const auto guest = std::ranges::find(objSockets, address, &GuestSocket::address);
    // A guest that has already gone is no error: the message is dropped and `onSendFailed` stays
    // silent.
    if (guest == objSockets.end()) {
        return;
    }
    if (const auto error = guest->link.send({MsgHandler::FROM_SERVER, GameLogicZK::myIP, kind, payload})) {
        handlers.onSendFailed(error.message());
    }
}

void MyServer::disconnect(const std::string& address) {
    objSockets.remove_if([&](const GuestSocket& guest) { return guest.address == address; });
}

void MyServer::doCloseSocket() {
    serverSocket.reset();
    objSockets.clear();
}

void MyServer::admit(TcpConnection connection) {
    const std::string address = connection.remoteAddress();
    // Returning here lets go of the connection, since nothing else holds it.
    if (!isAdmitting || address.empty() || address == GameLogicZK::myIP) {
        return;
    }
    // The old connection from this address goes first, so that `send` finds one entry per address
    // and the replaced one isn't counted among those waiting.
    disconnect(address);
    if (!handlers.hasSeat(address)) {
        makeRoomToWait();
    }
    objSockets.push_back({address, MessageLink(std::move(connection), handlersFor(address))});
}

void MyServer::makeRoomToWait() {
    const auto isUnseated = [this](const GuestSocket& guest) { return !handlers.hasSeat(guest.address); };
    // New guests are added at the end, so the first unseated one is the oldest. With 16 waiting,
    // one is erased and 15 stay, and the newcomer makes 16 again; seated guests are passed over.
    if (std::cmp_greater_equal(std::ranges::count_if(objSockets, isUnseated), MAX_UNSEATED)) {
        objSockets.erase(std::ranges::find_if(objSockets, isUnseated));
    }
}

MessageLink::Handlers MyServer::handlersFor(const std::string& address) {
    const Ref<MyServer> server(*this);
    return {
        .onMessage =
            [server, address](const SocketMsg& message) {
                // The address comes from the connection and not from the message, so a guest can't
                // speak under another's address.
                if (server && message.isFromClient) {
                    server->handlers.onMessage(message, address);
                }
            },
        .onDamage = [](std::string_view) {},
        .onEnded =
            [server, address] {
                if (server) {
                    server->disconnect(address);
                    server->handlers.onConnectionEnded(address);
                }
            },
    };
}

} // namespace dudedi
