#include "Engine/Platform/NetworkWait.h"

#include "Engine/Platform/Tcp.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>

namespace dudedi {
namespace {

/// A signal to quit reaches SDL by no descriptor, so even a wait on the input's own must end now and then.
constexpr double LONGEST_SLEEP_SECONDS = 0.5;

/// The file descriptor on which the window's input arrives, where the system has one to offer.
std::optional<int> inputDescriptorOf([[maybe_unused]] const Window& window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window.handle(), &info) && info.subsystem == SDL_SYSWM_X11) {
        return ConnectionNumber(info.info.x11.display);
    }
#endif
    return std::nullopt;
}

bool isInputQueued() {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

} // namespace

// SDL cannot wait on sockets, so the sockets wait on SDL's input. Without a descriptor for that, the
// input is looked at once per frame.
std::vector<InputEvent> waitForInputOrSockets(const Window& window, std::optional<double> seconds) {
    if (!Tcp::hasSockets()) {
        return InputQueue::wait(seconds);
    }
    if (!isInputQueued()) {
        const std::optional<int> input = inputDescriptorOf(window);
        const double longest = input ? LONGEST_SLEEP_SECONDS : window.frameSeconds();
        Tcp::wait(std::min(seconds.value_or(longest), longest), input);
    }
    return InputQueue::wait(0);
}

} // namespace dudedi
