#include "Engine/Platform/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

namespace dudedi {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int ANY_CHANNEL = -1;
constexpr int ALL_CHANNELS = -1;

/// Longer than any sound, and than the pauses between the sounds of a running game.
constexpr double LINGER_SECONDS = 8;

/// Always in the same format, so that decoded sounds outlast a closing.
bool openDevice() {
    SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient");
    return Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES, nullptr, 0) == 0;
}

} // namespace

Speaker::~Speaker() {
    close();
    Mix_Quit();
}

bool Speaker::open() {
    if (openFor || openDevice()) {
        openFor = LINGER_SECONDS;
    }
    return openFor.has_value();
}

// SDL's audio system goes too, since it keeps a thread that looks for new devices.
void Speaker::close() {
    stopAll();
    if (std::exchange(openFor, std::nullopt)) {
        Mix_CloseAudio();
    }
    // To quit it when it is not running would shut down the event queue, which it shares with the window.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Sound Speaker::decode(std::string_view file) {
    hasDevice = hasDevice && open();
    return hasDevice ? Sdl::own(Mix_LoadWAV_RW(Sdl::reader(file).get(), SDL_FALSE), "not a sound") : nullptr;
}

void Speaker::play(const Sound& sound) {
    if (sound) {
        soundsToStart.push_back(sound.get());
    }
}

void Speaker::endFrame() {
    for (Mix_Chunk* sound : std::exchange(soundsToStart, {})) {
        if (open()) {
            Mix_PlayChannel(ANY_CHANNEL, sound, 0);
        }
    }
}

void Speaker::stopAll() {
    soundsToStart.clear();
    if (openFor) {
        Mix_HaltChannel(ALL_CHANNELS);
    }
}

void Speaker::advance(double seconds) {
    if (openFor && (*openFor -= seconds) <= 0) {
        close();
    }
}

} // namespace dudedi
