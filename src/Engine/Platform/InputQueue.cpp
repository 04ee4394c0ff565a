/*
 * Collects SDL's events and translates them into the engine's own input events. Waiting blocks for
 * the first event only and then drains the queue, passing each event to the overload for its kind.
 * An event without a meaning here translates to nothing and is dropped, while the others keep
 * their order.
 */
#include "Engine/Platform/InputQueue.h"

#include <SDL.h>

#include <cmath>

namespace dudedi::InputQueue {
namespace {

using Translation = std::optional<InputEvent>;

Point pointAt(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// SDL reports the first finger on a screen as the left mouse button, and no other finger meanwhile.
Translation translate(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
    }
    const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
    return TouchInput{phase, pointAt(event.x, event.y)};
}

Translation translate(const SDL_MouseMotionEvent& event) {
    // Motion without the left button held is mere hovering and belongs to no touch.
    if ((event.state & SDL_BUTTON_LMASK) == 0) {
        return std::nullopt;
    }
    return TouchInput{TouchPhase::Moved, pointAt(event.x, event.y)};
}

Translation translate(const SDL_MouseWheelEvent& event) {
    // SDL counts turns to the right and away from the user as positive. With x negated, both signs
    // tell which way the content moves when y grows downwards.
    return WheelInput{pointAt(event.mouseX, event.mouseY), {-event.preciseX, event.preciseY}};
}

Translation translate(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    // Holding the key down gives a single Back, whereas the editing keys below do repeat.
    // `Translation()` stands here because `std::nullopt` and a `Key` have no common type.
    case SDLK_AC_BACK: return event.repeat ? Translation() : Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return std::nullopt;
    }
}

Translation translate(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    // A new size needs a redraw just as an uncovered window does, so both become one change.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowChange::Exposed;
    case SDL_WINDOWEVENT_MINIMIZED: return WindowChange::Deactivated;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return WindowChange::Activated;
    default: return std::nullopt;
    }
}

Translation translate(const SDL_Event& event) {
    // The type decides which member of the SDL union is valid, so each case may read only its own.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return translate(event.button);
    case SDL_MOUSEMOTION: return translate(event.motion);
    case SDL_MOUSEWHEEL: return translate(event.wheel);
    case SDL_KEYDOWN: return translate(event.key);
    // The text is copied into a string, as `event` is overwritten by the next poll.
    case SDL_TEXTINPUT: return TypedInput{event.text.text};
    case SDL_WINDOWEVENT: return translate(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return WindowChange::Deactivated;
    case SDL_APP_DIDENTERFOREGROUND: return WindowChange::Activated;
    case SDL_APP_TERMINATING:
    case SDL_QUIT: return WindowChange::Closed;
    default: return std::nullopt;
    }
}

/// Rounded up: a sleep that ends early would only be followed by another.
int timeoutMilliseconds(std::optional<double> seconds) {
    constexpr int FOREVER = -1;
    // A wait of 0.0005 seconds becomes 1 millisecond; cutting it off would give 0 and no sleep at
    // all.
    return seconds ? static_cast<int>(std::ceil(*seconds * 1000)) : FOREVER;
}

} // namespace

std::vector<InputEvent> wait(std::optional<double> seconds) {
    std::vector<InputEvent> events;
    SDL_Event event;
    // An event that is then dropped also ends the sleep, so the result may be empty before the
    // time is up. With 0 seconds this only takes what is already queued.
    for (int found = SDL_WaitEventTimeout(&event, timeoutMilliseconds(seconds)); found != 0;
         found = SDL_PollEvent(&event)) {
        if (Translation translation = translate(event)) {
            events.push_back(std::move(*translation));
        }
    }
    return events;
}

} // namespace dudedi::InputQueue
