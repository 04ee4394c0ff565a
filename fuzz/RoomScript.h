#pragma once

#include "Engine/Display/Failures.h"
#include "Engine/Platform/NetworkInterfaces.h"
#include "Payloads.h"
#include "Play/P2PLAN/Messages/MalformedMessage.h"
#include "Play/P2PLAN/Rooms/NetworkRoom.h"
#include "Shell/GamePages/Home.h"
#include "support/Driver.h"
#include "support/ScriptedPeer.h"

#include <charconv>
#include <deque>
#include <memory>

// A room in the middle of a game, played by a script. Each line of an input is one step:
//   <n><envelope>  peer n sends the envelope, packed as one block;
//   r<n><bytes>    peer n sends the bytes as they are;
//   x<n>           peer n closes its connection;
//   t<n>           the player taps the middle of the n-th node on the screen, while a room is there;
//   w<n>           n tenths of a second pass.
// Peers are counted from 1, and a higher digit, or 0, counts round again.
namespace dudedi {

class RoomScript {
public:
    /// The local device's address; each target has its own, so that targets run side by side.
    explicit RoomScript(std::string address) {
        NetworkInterfaces::pinAddress(std::move(address));
        Failures::setHook([](const std::exception& failure) {
            std::fprintf(stderr, "Escaped: %s\n", failure.what());
            breakProperty("no handler failure escapes");
        });
    }

    /// A few frames, for the device to deal with what has arrived.
    void settle() {
        driver.wait(SETTLE_SECONDS, SETTLE_SECONDS / 2);
        readSent();
    }

    void play(std::string_view script) {
        while (!script.empty()) {
            const std::size_t end = std::min(script.find('\n'), script.size());
            step(script.substr(0, end));
            script.remove_prefix(std::min(end + 1, script.size()));
            settle();
        }
    }

    /// Closes every connection, and goes back to a fresh welcome page.
    void end() {
        peers.clear();
        driver.forgetSounds();
        for (NetworkRoom* networkRoom : driver.findAll<NetworkRoom>()) {
            networkRoom->dispose();
        }
        driver.find<Home>().bubble(ChangeScreen{ChangeScreen::Id::Home});
        if (!driver.waitUntil([this] { return driver.showsPicture(NETWORK_MENU); },
                              LONGEST_WAY_HOME_SECONDS)) {
            driver.restart();
        }
    }

    Driver driver;
    std::deque<ScriptedPeer> peers;

private:
    static constexpr double SETTLE_SECONDS = 0.1;
    static constexpr double LONGEST_WAY_HOME_SECONDS = 3;
    /// The welcome page's way into a room.
    static constexpr std::string_view NETWORK_MENU = "small-btn-mmo-lan";
    static constexpr double TENTH = 0.1;
    static constexpr int MOST_TENTHS = 50;

    static int numberIn(std::string_view text) {
        int number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }

    ScriptedPeer* peer(char digit) {
        if (peers.empty()) {
            return nullptr;
        }
        const std::size_t number = static_cast<unsigned char>(digit) - '0';
        return &peers.at((number + peers.size() - 1) % peers.size());
    }

    void step(std::string_view line) {
        if (line.empty()) {
            return;
        }
        const char op = line.front();
        const std::string_view rest = line.substr(1);
        if (op >= '0' && op <= '9') {
            if (ScriptedPeer* sender = peer(op); sender && !sender->socket.hasEnded()) {
                sender->socket.write(packBlock(rest));
            }
        } else if (op == 'r' && !rest.empty()) {
            if (ScriptedPeer* sender = peer(rest.front()); sender && !sender->socket.hasEnded()) {
                sender->socket.write(rest.substr(1));
            }
        } else if (op == 'x' && !rest.empty()) {
            if (ScriptedPeer* sender = peer(rest.front())) {
                sender->socket.close();
            }
        } else if (op == 't') {
            tapNode(numberIn(rest));
        } else if (op == 'w') {
            driver.wait(TENTH * std::clamp(numberIn(rest), 0, MOST_TENTHS));
        }
    }

    /// Only while there is a room: once it has gone, the script has no more to say.
    void tapNode(int number) {
        const std::vector<Node*> nodes = driver.findAll<Node>();
        if (!driver.findAll<NetworkRoom>().empty()) {
            driver.tap(nodes.at(static_cast<unsigned>(number) % nodes.size())->stageBounds().centre());
        }
    }

    /// What the room sends must be readable by the other side.
    void readSent() {
        for (ScriptedPeer& each : peers) {
            if (each.socket.hasEnded()) {
                continue;
            }
            for (const std::string& text : each.take()) {
                readSentEnvelope(text);
            }
        }
    }

    static void readSentEnvelope(std::string_view text) {
        requireProperty(!text.empty() && text.back() == MsgHandler::CHAR_MSG_TERMINATOR,
                        "a room sends whole envelopes");
        const SocketMsg message = MsgHandler::getMsg(text.substr(0, text.size() - 1));
        try {
            if (message.isGamePlayMsg && message.isFromServer) {
                readHostGameMsg(message.strMsg);
            } else if (message.isGamePlayMsg && message.isFromClient) {
                readGuestGameMsg(message.strMsg);
            } else if (message.isMsgCards) {
                requireProperty(readCardList(message.strMsg).has_value(), "a room deals cards that exist");
            }
        } catch (const MalformedMessage& fault) {
            std::fprintf(stderr, "Unreadable: %s in %s\n", fault.what(), std::string(text).c_str());
            breakProperty("what a room sends can be read");
        }
    }
};

} // namespace dudedi
