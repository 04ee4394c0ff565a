#include "Engine/Platform/Window.h"

#include "Engine/Platform/SdlValues.h"
#include "Engine/Platform/SoftKeyboard.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dudedi {
namespace {

constexpr int TITLE_BAR_ALLOWANCE = 48;
constexpr int USUAL_REFRESH_RATE = 60;
constexpr int LARGE_BUFFER_BYTES = 1 << 20;

void setHints() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Pictures are decoded, unpacked and scaled in buffers of several megabytes that live for a moment. Left
/// to itself glibc soon takes such buffers from its heap, where the holes that they leave keep it from
/// shrinking; mapped on their own, they go back to the system when freed. Its heap keeps twice that free at
/// its top, as glibc itself would, so that small passing needs do not give memory back and take it again.
void keepLargeBuffersApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LARGE_BUFFER_BYTES);
    mallopt(M_TRIM_THRESHOLD, 2 * LARGE_BUFFER_BYTES);
#endif
}

/// Left to itself SDL falls back, without a word, to a driver that shows nothing. Wayland is tried only
/// in a session that can have it, since elsewhere it prints a complaint of its own.
void keepToRealDisplays() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_GetPlatform() == std::string_view("Linux") && (!asked || *asked == '\0')) {
        const char* drivers = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    }
}

void startVideo() {
    keepToRealDisplays();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Sdl::fail("no display");
    }
}

Size openingSize(Size largest) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        return largest;
    }
    return largest * std::min({1.0F, static_cast<float>(screen.w) / largest.width,
                               static_cast<float>(screen.h - TITLE_BAR_ALLOWANCE) / largest.height});
}

} // namespace

Window::Libraries::Libraries() {
    keepLargeBuffersApart();
    setHints();
    if (TTF_Init() != 0) {
        Sdl::fail("no fonts");
    }
}

Window::Libraries::~Libraries() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

Window::Window(const std::string& title, Size largest) {
    startVideo();
    const Size size = openingSize(largest);
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
                         (IS_FULL_SCREEN ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    window = Sdl::own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(std::lround(size.width)),
                                       static_cast<int>(std::lround(size.height)), flags),
                      "no window");
    SoftKeyboard::hide();
}

void Window::show() {
    SDL_ShowWindow(handle());
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle(), &width, &height);
    return Sdl::size(width, height);
}

double Window::frameSeconds() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle()), &mode);
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE);
}

} // namespace dudedi
