#pragma once

#include <memory>
#include <string_view>

// SDL's objects by name only, so that no header of the engine brings SDL with it.
struct Mix_Chunk;
struct SDL_Renderer;
struct SDL_RWops;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct _TTF_Font;

namespace dudedi::Sdl {

using Font = _TTF_Font;

struct Deleter {
    void operator()(Font* font) const;
    void operator()(Mix_Chunk* chunk) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_RWops* stream) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Throws `what` together with SDL's reason for its latest failure.
[[noreturn]] void fail(std::string_view what);

/// Takes over what SDL has just made, or fails with `what` if it made nothing.
template <class T>
Owned<T> own(T* made, std::string_view what) {
    if (!made) {
        fail(what);
    }
    return Owned<T>(made);
}

/// A stream over `bytes`, which must outlive it.
Owned<SDL_RWops> reader(std::string_view bytes);

} // namespace dudedi::Sdl
