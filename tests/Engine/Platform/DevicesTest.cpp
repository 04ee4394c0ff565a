/*
 * Opens the real window and speaker on SDL's dummy drivers and checks their size, playback and
 * closing. Drivers are chosen by hints, which have to be set before a device is opened. What is
 * printed without a sound device is caught from a forked process, so that its redirected stderr
 * does not touch the test's own.
 */
#include "Engine/Platform/Speaker.h"
#include "Engine/Platform/Window.h"
#include "support/BuiltAssets.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

namespace dudedi {
namespace {

void useDrivers(const char* video, const char* audio) {
    // The override priority makes the hint win over an environment variable of the same name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, video, SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audio, SDL_HINT_OVERRIDE);
}

TEST(Devices, TheWindowOpensAsLargeAsFitsTheScreenAndInProportion) {
    useDrivers("dummy", "none"); // a screen of 1024 by 768
    // A height of 960 does not fit on 768, so both sides shrink by the same factor of 0.75. The
    // smaller window below fits and is not enlarged.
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
    // Takes back the sound that was asked for but not yet started as well as the two playing;
    // otherwise endFrame() would start it.
    speaker.stopAll();
    speaker.endFrame();
    EXPECT_EQ(Mix_Playing(-1), 0);
    // The speaker closes itself after a silence. value() throws if no closing is pending, so the
    // test cannot pass by skipping it.
    speaker.advance(speaker.secondsUntilClosing().value());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0);
}

/// What a process of its own writes to stderr while it opens the speaker as the game does, with SDL free
/// to look for any sound device.
std::string stderrOfOpeningTheSpeaker() {
    std::array<int, 2> ends;
    if (pipe(ends.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    if (fork() == 0) {
        dup2(ends[1], STDERR_FILENO);
        useDrivers("dummy", "");
        {
            // The inner block destroys the speaker and window before _Exit, which runs no
            // destructors and also keeps the child out of the test runner's own shutdown.
            const Window window("Test", {64, 96});
            Speaker speaker;
            speaker.decode(builtAsset("tada.mp3").bytes);
        }
        std::_Exit(EXIT_SUCCESS);
    }
    // As long as the parent holds a writing end, read() never reports the end of the pipe and the
    // loop below would hang.
    close(ends[1]);
    std::string said;
    std::array<char, 4096> buffer;
    for (ssize_t size = 0; (size = read(ends[0], buffer.data(), buffer.size())) > 0;) {
        said.append(buffer.data(), size);
    }
    close(ends[0]);
    wait(nullptr);
    return said;
}

TEST(Devices, WithoutASoundDeviceTheSpeakerSaysSoInOneLine) {
    // The whole line is optional because a machine with a sound device prints nothing.
    EXPECT_THAT(stderrOfOpeningTheSpeaker(), testing::MatchesRegex("(dudedi: no sound device[^\n]*\n)?"));
}

} // namespace
} // namespace dudedi
