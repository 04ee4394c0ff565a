#include "Engine/Platform/Speaker.h"
#include "Engine/Platform/Window.h"
#include "support/BuiltAssets.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

namespace dudedi {
namespace {

void useDrivers(const char* video, const char* audio) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, video, SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audio, SDL_HINT_OVERRIDE);
}

TEST(Devices, TheWindowOpensAsLargeAsFitsTheScreenAndInProportion) {
    useDrivers("dummy", "none"); // a screen of 1024 by 768
    EXPECT_EQ(Window("Test", {640, 960}).size(), (Size{480, 720}));
    useDrivers("dummy", "none");
    EXPECT_EQ(Window("Test", {200, 300}).size(), (Size{200, 300}));
}

TEST(Devices, TheSpeakerIsOpenOnlyAroundItsSounds) {
    useDrivers("dummy", "dummy");
    const Window window("Test", {64, 96});
    Speaker speaker;
    EXPECT_THROW(speaker.decode("not an MP3"), std::runtime_error);
    const Sound sound = speaker.decode(builtAsset("tada.mp3").bytes);
    speaker.close();

    speaker.play(sound);
    speaker.play(sound);
    speaker.endFrame();
    EXPECT_EQ(Mix_Playing(-1), 2);
    speaker.play(sound);
    speaker.stopAll();
    speaker.endFrame();
    EXPECT_EQ(Mix_Playing(-1), 0);
    speaker.advance(speaker.secondsUntilClosing().value());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0);
}

} // namespace
} // namespace dudedi
