/*
 * Runs the game until its loop ends, and turns an escaping std::exception into a message and a
 * failing exit code.
 */
#include "Engine/MainLoop.h"
#include "Shell/DudediCardGame.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main() {
    try {
        dudedi::DudediCardGame game;
        dudedi::MainLoop(game).run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "dudedi: %s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
