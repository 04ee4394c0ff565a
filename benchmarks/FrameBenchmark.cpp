#include "Play/GameTablesPlay/GameTable.h"
#include "Rules/CardText.h"
#include "Rules/Settings/DataCenter.h"
#include "Rules/Settings/Tokens.h"
#include "support/Driver.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

namespace dudedi {
namespace {

/// Twenty cards; with four such tables and the hands, the whole deck is out.
constexpr const char* CROWDED_TABLE = "1M 1M 2M 3M 5M PASS | RED: RED RED RED_YELLOW | BLUE: BLUE BLUE | "
                                      "PINK: PINK PINK | BLACK: BLACK BLACK BLACK | GREEN: GREEN WILD_ALL | "
                                      "ORANGE: ORANGE ORANGE_PINK";

/// One of the game's drawing calls, with all that SDL needs to repeat it.
struct DrawnQuad {
    SDL_Texture* texture = nullptr; ///< none for a filled rectangle
    SDL_Rect from{};
    SDL_Rect to{};
    SDL_Rect clip{};
    SDL_Color color{};
    SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
};

/// Present while the game's drawing calls are being noted.
std::optional<std::vector<DrawnQuad>> recording;

void record(SDL_Renderer* renderer, DrawnQuad quad) {
    auto& [r, g, b, a] = quad.color;
    if (quad.texture) {
        SDL_GetTextureColorMod(quad.texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(quad.texture, &a);
    } else {
        SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
        SDL_GetRenderDrawBlendMode(renderer, &quad.blendMode);
    }
    SDL_RenderGetClipRect(renderer, &quad.clip);
    recording->push_back(quad);
}

/// The textures stay valid for as long as the game draws the same picture.
std::vector<DrawnQuad> recordFrame(Driver& game) {
    recording.emplace();
    game.draw();
    return std::exchange(recording, std::nullopt).value();
}

void drawBare(SDL_Renderer* renderer, const std::vector<DrawnQuad>& quads) {
    SDL_RenderClear(renderer);
    for (const DrawnQuad& quad : quads) {
        const auto [r, g, b, a] = quad.color;
        SDL_RenderSetClipRect(renderer, &quad.clip);
        if (quad.texture) {
            SDL_SetTextureColorMod(quad.texture, r, g, b);
            SDL_SetTextureAlphaMod(quad.texture, a);
            SDL_RenderCopy(renderer, quad.texture, &quad.from, &quad.to);
        } else {
            SDL_SetRenderDrawColor(renderer, r, g, b, a);
            SDL_SetRenderDrawBlendMode(renderer, quad.blendMode);
            SDL_RenderFillRect(renderer, &quad.to);
        }
    }
    SDL_RenderPresent(renderer);
}

void startCrowdedGame(Driver& game) {
    DataCenter::setNewNumPlayerMode(GameLogicZK::MODE_4P);
    game.tapPicture("btn-play");
    for (PlayerZKNew* player : game.find<GameTable>().players()) {
        player->seat.table = toTable(CROWDED_TABLE);
        player->doRefreshCardsOnTable();
    }
}

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A frame of a four-player table, drawn in software, by turns with a bare loop over the same quads.
void CrowdedFrame(benchmark::State& state) {
    Driver game;
    startCrowdedGame(game);
    const std::vector<DrawnQuad> quads = recordFrame(game);
    double gameTime = 0;
    double bareTime = 0;
    for ([[maybe_unused]] auto iteration : state) {
        gameTime += millisecondsOf([&] {
            game.wait(Driver::FRAME_SECONDS);
            game.draw();
        });
        bareTime += millisecondsOf([&] { drawBare(Renderer::current().handle(), quads); });
    }
    state.counters["quads"] = static_cast<double>(quads.size());
    state.counters["game_ms"] = {gameTime, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bareTime, benchmark::Counter::kAvgIterations};
}
BENCHMARK(CrowdedFrame);

} // namespace

// The linker sends the calls of these two functions here, and gives SDL's own the prefix __real_.
extern "C" {

decltype(SDL_RenderCopy) __real_SDL_RenderCopy;
decltype(SDL_RenderFillRect) __real_SDL_RenderFillRect;

int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                          const SDL_Rect* to) {
    if (recording) {
        record(renderer, {.texture = texture, .from = *from, .to = *to});
    }
    return __real_SDL_RenderCopy(renderer, texture, from, to);
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* area) {
    if (recording) {
        record(renderer, {.to = *area});
    }
    return __real_SDL_RenderFillRect(renderer, area);
}

} // extern "C"
} // namespace dudedi
