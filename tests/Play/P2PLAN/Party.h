#pragma once

#include "Play/P2PLAN/DeviceProcess.h"
#include "Play/P2PLAN/Relay.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace dudedi {

/// Several devices that play network games with one another, each by a seeded player's touches. The first
/// is the host.
class Party {
public:
    static constexpr double TICK_SECONDS = 0.1;

    struct Game {
        std::uint64_t seed;
        int players;
        int goal = 3;
        bool isRelayed = false;
        /// Cards taken out of the deck beforehand, for it to run out sooner.
        int cardsSetAside = 0;
    };

    /// The devices' addresses are 127.0.0.1 and up.
    explicit Party(int size);

    /// From their welcome pages to the tap on Play. Each device gets another card-fade time.
    void start(const Game& game);
    /// Every player makes a move if it can, and a moment passes. True when the game has ended everywhere.
    bool tick();
    /// Only time passes.
    void wait(double seconds);
    /// Each player's winner, tables, hand and deeds at the end, and for the host also its counts and piles.
    std::vector<nlohmann::json> endings();
    /// Takes the players from wherever they are to their welcome pages.
    void goHome();

    std::deque<DeviceProcess> devices;
    std::optional<Relay> relay;

private:
    int players = 0;
};

} // namespace dudedi
