#pragma once

#include "Engine/Platform/Geometry.h"
#include "Engine/Platform/Sdl.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace dudedi {

/// A picture in the processor's memory, with straight alpha. Every rectangle is in whole pixels.
class Bitmap {
public:
    /// Throws on a file that is no PNG.
    static Bitmap fromPng(std::string_view file);
    /// From rows of `width` pixels, each 0xAARRGGBB.
    static Bitmap fromPixels(std::span<std::uint32_t> pixels, int width);
    /// Transparent all over, in the colour that is to be stamped on it.
    static Bitmap clear(Size size, Color color);
    /// Takes over what SDL has just made.
    explicit Bitmap(SDL_Surface* made);

    Rect whole() const;

    /// At another size; smooth, however much smaller that is.
    Bitmap resized(Size size) const;
    /// Lays a part of a white picture over this one, in `color`.
    void stamp(const Bitmap& source, Rect part, Point place, Color color);

    SDL_Surface* handle() const { return surface.get(); }

private:
    Sdl::Owned<SDL_Surface> surface;
};

} // namespace dudedi
