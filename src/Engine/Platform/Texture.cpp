/*
 * Uploads a bitmap to the current renderer, which must already exist, and has the copy smoothed
 * linearly when scaled.
 */
#include "Engine/Platform/Texture.h"

#include "Engine/Platform/Renderer.h"

#include <SDL.h>

namespace dudedi {

Texture::Texture(const Bitmap& bitmap)
    : texture(Sdl::own(SDL_CreateTextureFromSurface(Renderer::current().handle(), bitmap.handle()),
                       "no texture")),
      area(bitmap.whole()) {
    SDL_SetTextureScaleMode(handle(), SDL_ScaleModeLinear);
}

} // namespace dudedi
