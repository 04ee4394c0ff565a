#include "Rules/Settings/DataCenter.h"
#include "Rules/Settings/Tokens.h"
#include "support/Driver.h"
#include "support/SeededPlayer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>

namespace dudedi {
namespace {

using namespace GameLogicZK;

constexpr double STEP_SECONDS = 1;
constexpr std::array PLAYER_MODES{MODE_2P, MODE_3P, MODE_4P};

/// All that this process holds in memory. Unlike its PSS, that does not depend on what else is running.
double residentMiB() {
    std::ifstream totals("/proc/self/smaps_rollup");
    for (std::string word; totals >> word && word != "Rss:";) {
    }
    double kiB = 0;
    totals >> kiB;
    return kiB / 1024;
}

/// From the welcome page by way of the results page back to it, with a picture drawn at every step.
void playGame(Driver& game, SeededPlayer& player) {
    game.tapPicture("btn-play");
    for (const Ref<GameTable> table = game.find<GameTable>(); table; game.draw()) {
        player.step(*table);
        game.wait(STEP_SECONDS, STEP_SECONDS);
    }
    game.tapPicture("home");
    game.draw();
    game.forgetSounds();
}

void MemoryOverManyGames(benchmark::State& state) {
    Driver game;
    SeededPlayer player(game, 1);
    std::size_t played = 0;
    for ([[maybe_unused]] auto iteration : state) {
        DataCenter::setNewNumPlayerMode(PLAYER_MODES[played % PLAYER_MODES.size()]);
        playGame(game, player);
        if (++played == 10) {
            state.counters["MiB_after_10"] = residentMiB();
        }
    }
    state.counters["MiB_after_200"] = residentMiB();
}
BENCHMARK(MemoryOverManyGames)->Iterations(200);

} // namespace
} // namespace dudedi
