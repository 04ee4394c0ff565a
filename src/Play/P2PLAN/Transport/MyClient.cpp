/*
 * Runs a guest's connection from the attempt to join until it closes. The connect callback and the
 * timer both lead to onAttemptEnded, which turns a successful attempt into a link, introduces the
 * guest and reports the join. Messages then pass through receive, and leaving the stage closes
 * everything.
 */
#include "Play/P2PLAN/Transport/MyClient.h"

#include "Play/P2PLAN/Messages/MalformedMessage.h"

#include <utility>

namespace dudedi {

MyClient::MyClient(Handlers handlers, std::string name)
    : handlers(std::move(handlers)), strClientName(std::move(name)) {
    on<RemovedFromStage>([this](const auto&) { doCloseSocket(); });
}

void MyClient::doJoinRoom(const std::string& address) {
    try {
        attempt = TcpConnection::connect(address, roomPort(), [this](auto error) { onAttemptEnded(error); });
    } catch (const std::system_error& failure) {
        // A failure to start is reported here, with no timer set.
        handlers.onError(failure.code().message() + " -join room-");
        return;
    }
    attemptTimer = add<Node>();
    attemptTimer->delayCall(CONNECT_SECONDS,
                            [this] { onAttemptEnded(make_error_code(std::errc::timed_out)); });
}

void MyClient::doSendMsg(std::string_view kind, std::string_view payload) {
    const std::error_code error =
        clientSocket ? clientSocket->send({MsgHandler::FROM_CLIENT, localAddress, kind, payload})
                     : make_error_code(std::errc::not_connected);
    if (error) {
        handlers.onError("Error Send Data:" + error.message());
    }
}

void MyClient::doCloseSocket() {
    attempt.reset();
    clientSocket.reset();
}

void MyClient::onAttemptEnded(std::error_code error) {
    attemptTimer.dispose();
    // Empties the member, so a failed connection ends with this call.
    TcpConnection connection = std::exchange(attempt, std::nullopt).value();
    if (error) {
        handlers.onError(error.message());
        return;
    }
    // Read before the connection is moved into the link; every envelope sent carries it.
    localAddress = connection.localAddress();
    clientSocket.emplace(std::move(connection),
                         MessageLink::Handlers{
                             .onMessage = [this](const auto& message) { receive(message); },
                             .onDamage = [this](auto reason) { reportUnreadable(reason); },
                             .onEnded = [this] { onConnectionEnded(); },
                         });
    // The handshake goes out before onJoined, so it precedes whatever that handler sends.
    doSendMsg(MsgHandler::CLIENT_TYPE_HANDSHAKE, strClientName);
    handlers.onJoined();
}

void MyClient::onConnectionEnded() {
    // Closed first, so a send from the handler reports not_connected.
    doCloseSocket();
    handlers.onHostDisconnected();
}

void MyClient::receive(const SocketMsg& message) {
    try {
        if (message.isFromServer) {
            handlers.onMessage(message);
        }
    } catch (const MalformedMessage& fault) {
        // A malformed message is only reported, and the connection stays open.
        reportUnreadable(fault.what());
    } catch (const std::exception& failure) {
        reportUnreadable(failure.what());
        // Other failures go on to the guard in MessageLink, which keeps them from costing later
        // messages.
        throw;
    }
}

void MyClient::reportUnreadable(std::string_view reason) {
    handlers.onError("Error get message from host: " + std::string(reason));
}

} // namespace dudedi
