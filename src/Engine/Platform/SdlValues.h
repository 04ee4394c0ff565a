#pragma once

#include "Engine/Platform/Geometry.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

/// Our values as SDL wants them. For the .cpp files of this folder only.
namespace dudedi::Sdl {

inline SDL_Rect rect(Rect pixels) {
    return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
            static_cast<int>(pixels.height)};
}

inline SDL_Color color(Color color, float alpha = 1) {
    return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color),
            static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0F, 1.0F) * SDL_ALPHA_OPAQUE))};
}

inline Size size(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace dudedi::Sdl
