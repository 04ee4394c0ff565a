#pragma once

#include "Play/P2PLAN/Transport/Blocks.h"
#include "support/RawSocket.h"

#include <string>
#include <utility>
#include <vector>

namespace dudedi {

/// The other end of a connection, which says what the test tells it to.
class ScriptedPeer {
public:
    /// `origin` is "cc" for a guest and "ss" for a host.
    ScriptedPeer(RawSocket socket, std::string origin)
        : socket(std::move(socket)), origin(std::move(origin)) {}
    ScriptedPeer(const ScriptedPeer&) = delete;

    void send(const std::string& kind, const std::string& payload) {
        socket.write(packBlock(origin + "-0.0.0.0-" + kind + "-" + payload + ";"));
    }

    /// The whole envelopes that have arrived since the last call.
    std::vector<std::string> take() {
        reader.feed(socket.read());
        return std::exchange(arrived, {});
    }

    bool isClosed() {
        reader.feed(socket.read());
        return socket.hasEnded();
    }

    RawSocket socket;

private:
    std::string origin;
    std::vector<std::string> arrived;
    BlockReader reader{{
        .onBlock = [this](std::string_view text) { arrived.emplace_back(text); },
        .onDamage = [this](std::string_view reason) { arrived.emplace_back(reason); },
    }};
};

} // namespace dudedi
