/*
 * Releases each kind of SDL object with its own call, chosen by overload on the pointer's type,
 * and turns SDL failures into exceptions.
 */
#include "Engine/Platform/Sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace dudedi::Sdl {

void Deleter::operator()(Font* font) const {
    TTF_CloseFont(font);
}

void Deleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void Deleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Deleter::operator()(SDL_RWops* stream) const {
    SDL_RWclose(stream);
}

void Deleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void Deleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Deleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void fail(std::string_view what) {
    // SDL keeps only its latest error text, so call this before any other SDL call can replace it.
    throw std::runtime_error(std::string(what) + " (" + SDL_GetError() + ")");
}

Owned<SDL_RWops> reader(std::string_view bytes) {
    // The stream reads the caller's memory in place. SDL makes no stream over zero bytes, so an
    // empty view throws.
    return own(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "no data");
}

} // namespace dudedi::Sdl
