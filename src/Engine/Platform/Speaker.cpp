#include "Engine/Platform/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdio>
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

/// ALSA's library writes its errors to stderr by itself: where there is no sound card, eight lines each
/// time that SDL tries to open a device through it. While this lives, the library keeps them to itself, if
/// SDL has loaded it; it is held here meanwhile, so that the handler goes with it.
class QuietAlsa {
public:
    QuietAlsa() {
        if (setHandler) {
            setHandler(ignore);
        }
    }
    QuietAlsa(const QuietAlsa&) = delete;
    ~QuietAlsa() {
        if (setHandler) {
            setHandler(nullptr); // the library's own again
        }
        if (library) {
            dlclose(library);
        }
    }

private:
    /// As the library declares them.
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                             ...);
    using SetHandler = int (*)(Handler);

    static void ignore(const char*, int, const char*, int, const char*, ...) {}

    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    SetHandler setHandler =
        library ? reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
};

/// Always in the same format, so that decoded sounds outlast a closing.
bool openDevice() {
    SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    const QuietAlsa quiet;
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
    if (hasDevice && !open()) {
        hasDevice = false;
        std::fprintf(stderr, "dudedi: no sound device, so the game is silent (%s)\n", SDL_GetError());
    }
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
