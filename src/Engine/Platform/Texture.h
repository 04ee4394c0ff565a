#pragma once

#include "Engine/Platform/Bitmap.h"
#include "Engine/Platform/Geometry.h"
#include "Engine/Platform/Sdl.h"

namespace dudedi {

/// A picture uploaded to the current renderer. It must go before the renderer does.
class Texture {
public:
    explicit Texture(const Bitmap& bitmap);

    Rect whole() const { return area; }

    SDL_Texture* handle() const { return texture.get(); }

private:
    Sdl::Owned<SDL_Texture> texture;
    Rect area;
};

} // namespace dudedi
