/*
 * Draws clears, filled rectangles and tinted textures through one SDL renderer. Each call sets the
 * colour state it needs before it draws, so no ink carries over from an earlier call; the clip, by
 * contrast, stays until it is set again. What is drawn shows up at `present`.
 */
#include "Engine/Platform/Renderer.h"

#include "Engine/Platform/SdlValues.h"

namespace dudedi {
namespace {

void setInk(SDL_Renderer* renderer, Ink ink) {
    const SDL_Color color = Sdl::color(ink.color, ink.alpha);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    // Opaque ink overwrites the pixels, which spares the blending; only an alpha below 1 needs
    // what lies beneath.
    SDL_SetRenderDrawBlendMode(renderer, ink.alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

} // namespace

Renderer::Renderer(const Window& window)
    : renderer(Sdl::own(SDL_CreateRenderer(window.handle(), -1, 0), "no renderer")) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(handle(), &info);
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Only a renderer that is not software is asked to wait for the display's refresh.
    if (!software) {
        SDL_RenderSetVSync(handle(), 1);
    }
}

Size Renderer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(handle(), &width, &height);
    return Sdl::size(width, height);
}

void Renderer::clear(Ink ink) {
    setInk(handle(), ink);
    SDL_RenderClear(handle());
}

void Renderer::setClip(Rect area) {
    const SDL_Rect clip = Sdl::rect(area);
    SDL_RenderSetClipRect(handle(), &clip);
}

void Renderer::fillRect(Rect area, Ink ink) {
    const SDL_Rect filled = Sdl::rect(area);
    setInk(handle(), ink);
    SDL_RenderFillRect(handle(), &filled);
}

void Renderer::draw(const Texture& texture, Rect part, Rect area, Ink ink) {
    const SDL_Color color = Sdl::color(ink.color, ink.alpha);
    // SDL keeps the tint in the texture itself, so it is set anew for each draw, even for plain
    // white. An alpha of 0.5 becomes 128.
    SDL_SetTextureColorMod(texture.handle(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture.handle(), color.a);
    const SDL_Rect from = Sdl::rect(part);
    const SDL_Rect to = Sdl::rect(area);
    SDL_RenderCopy(handle(), texture.handle(), &from, &to);
}

void Renderer::present() {
    SDL_RenderPresent(handle());
}

} // namespace dudedi
