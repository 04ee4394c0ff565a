#pragma once

#include "Engine/Platform/Geometry.h"
#include "Engine/Platform/Sdl.h"

#include <string>

namespace dudedi {

/// The one window: resizable on a desktop, the full screen on a phone. SDL runs while it exists.
class Window {
public:
#if defined(__ANDROID__) || defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    static constexpr bool IS_FULL_SCREEN = true;
#else
    static constexpr bool IS_FULL_SCREEN = false;
#endif

    /// Hidden at first, and as large as fits the screen, up to `largest` and in its proportions.
    /// Throws when there is no display.
    Window(const std::string& title, Size largest);

    void show();

    /// In the units of touches; a high-density screen has several pixels to each.
    Size size() const;
    /// How long the screen shows one picture.
    double frameSeconds() const;

    SDL_Window* handle() const {
        return window.get();
    }

private:
    struct Libraries {
        Libraries();
        Libraries(const Libraries&) = delete;
        ~Libraries();
    };

    Libraries libraries;
    Sdl::Owned<SDL_Window> window;
};

} // namespace dudedi
