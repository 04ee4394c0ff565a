/*
 * Plays the same nine sounds in three rounds: muted, after the game was left, and with neither.
 * Only the last round may be heard.
 */
#include "Board/GameAssets/Sounds.h"

#include "Rules/Settings/DataCenter.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

void playAll() {
    using namespace Sounds;
    for (const auto play : {playMoveSound, playActionSound, playSayNo, playNext, playRecycle, playHitSound,
                            playCorrect, playTadaSound, playFailSound}) {
        play();
    }
}

TEST(Sounds, EachPlaysItsOwnUnlessMutedOrTheGameWasLeft) {
    Driver game;
    DataCenter::setIsMute(true);
    playAll();
    DataCenter::setIsMute(false);
    // Mute is already lifted, so this flag alone must silence the round.
    DataCenter::IsGameQuitted = true;
    playAll();
    GameLogicZK::resetIsGameQuitted();
    playAll();
    // The exact list also fails if an earlier round leaks a sound.
    EXPECT_THAT(game.sounds(), testing::ElementsAre("move", "action", "bomb", "next", "recycle", "hit",
                                                    "correct", "tada", "fail"));
}

} // namespace
} // namespace dudedi
