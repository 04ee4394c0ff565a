#include "Engine/Platform/SoftKeyboard.h"

#include <SDL.h>

namespace dudedi::SoftKeyboard {

// SDL2 knows one kind of keyboard only, which has the digits too.
void show(Kind) {
    SDL_StartTextInput();
}

void hide() {
    SDL_StopTextInput();
}

} // namespace dudedi::SoftKeyboard
