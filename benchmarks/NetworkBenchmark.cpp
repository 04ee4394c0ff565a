#include "Engine/Platform/NetworkInterfaces.h"
#include "Play/P2PLAN/Host/GameHost.h"
#include "Play/P2PLAN/Messages/MoveText.h"
#include "Play/P2PLAN/Table/Moves.h"
#include "Rules/CardText.h"
#include "Rules/Settings/SeatLabels.h"
#include "support/Driver.h"
#include "support/NetworkTouches.h"
#include "support/ScriptedPeer.h"

#include <benchmark/benchmark.h>

#include <deque>

namespace dudedi {
namespace {

constexpr const char* HOST = "127.0.0.10";
/// Thirteen cards; with four such tables, half the deck is out.
constexpr const char* CROWDED_TABLE = "1M 2M 5M PASS | RED: RED RED_YELLOW | BLUE: BLUE BLUE | PINK: PINK | "
                                      "BLACK: BLACK BLACK | GREEN: GREEN WILD_ALL";

/// The real game as the host of three scripted guests, with every table crowded and a guest in turn.
class HostedGame {
public:
    HostedGame() {
        NetworkInterfaces::pinAddress(HOST);
        createRoom(driver);
        for (const char* address : {"127.0.0.11", "127.0.0.12", "127.0.0.13"}) {
            guests.emplace_back(RawSocket::connect(address, HOST), "cc");
        }
        sendFromAll("c1");
        driver.tapPicture("btn-play");
        for (const char* acknowledgement : {"c4", "c5", "c6"}) {
            sendFromAll(acknowledgement);
        }
        for (int turn = 0; turn < MAX_SEATS || ball() == HOST_SEQ; ++turn) {
            play(layCards());
            play(ZKLANMove::make(ZKLANMove::MOVE_ACTION_SECOND_TAP_CENTER_CARD, label()));
        }
    }

    ZKLANMove layCards() const {
        return Moves::toTable({.strPlayer = label(), .table = toTable(CROWDED_TABLE)}, {});
    }

    void sendAsGuest(const ZKLANMove& move) {
        guests.at(ball() - 1).send("c3", GuestGameMsg::write(host().stateFor(ball()), getLANMove(move)));
    }

    void runFrame() { driver.wait(Driver::FRAME_SECONDS); }

    /// How many relays have reached the guests.
    std::size_t takeRelays() {
        std::size_t count = 0;
        for (ScriptedPeer& guest : guests) {
            count += guest.take().size();
        }
        return count;
    }

private:
    GameHost& host() const { return driver.find<GameHost>(); }
    int ball() const { return host().authority().ball(); }
    std::string label() const { return GameLogicZK::getPlayerLabelFromSeqNo(ball()); }

    void sendFromAll(const std::string& kind) {
        for (ScriptedPeer& guest : guests) {
            guest.send(kind, "Crow");
        }
        driver.wait(2);
    }

    void play(const ZKLANMove& move) {
        ball() == HOST_SEQ ? host().playOwnMove(move) : sendAsGuest(move);
        runFrame();
        takeRelays();
    }

    Driver driver;
    std::deque<ScriptedPeer> guests;
};

/// The host's frame, less the drawing, in which it reads a guest's move from its socket, checks and applies
/// it, sends it to three guests, builds its four seats anew and frees the old ones.
void HostAppliesAndRelaysAMove(benchmark::State& state) {
    HostedGame game;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.sendAsGuest(game.layCards());
        state.ResumeTiming();
        game.runFrame();
        state.PauseTiming();
        if (game.takeRelays() != MAX_SEATS - 1) {
            state.SkipWithError("the move was not relayed");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(HostAppliesAndRelaysAMove)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dudedi
