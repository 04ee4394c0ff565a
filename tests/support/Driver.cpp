/*
 * Runs the real game on top of StageDriver. A start seeds the chance, creates the game, listens
 * for its sounds and then waits or clears the stage as the options ask. A restart goes through the
 * same steps, so both runs begin with the same seed.
 */
#include "support/Driver.h"

#include "Board/GameAssets/AssetBoss.h"
#include "Rules/Settings/Chance.h"
#include "Shell/DudediCardGame.h"
#include "Shell/GamePages/Home.h"

#include <gtest/gtest.h>

#include <exception>
#include <iostream>

namespace dudedi {

// `Unstarted` keeps the base class from starting its own plain application, which startGame
// replaces with the game.
Driver::Driver(DriverOptions options) : StageDriver(Unstarted{}), options(options) {
    startGame();
}

Driver::~Driver() {
    stop();
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        std::cerr << "The seed was " << options.seed << ".\n";
    }
}

void Driver::restart() {
    closeWindow();
    stop();
    startGame();
}

void Driver::startGame() {
    Chance::seed(options.seed);
    start([] { return std::make_unique<DudediCardGame>(); });
    forgetSounds();
    // Each start needs the hook anew, after the game has been created.
    AssetBoss::theAsset->onSoundPlayed = [this](std::string_view name) { playedSounds.emplace_back(name); };
    if (options.startAt != StartAt::Splash) {
        waitUntil([] { return Home::isAtWelcomePage; });
    }
    if (options.startAt == StartAt::EmptyStage) {
        stage().disposeChildren();
        stage().endFrame();
    }
}

const Picture& Driver::picture(std::string_view name) {
    return AssetBoss::picture(name);
}

} // namespace dudedi
