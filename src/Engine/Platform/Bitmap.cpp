/*
 * Makes, resizes and combines pictures held in SDL surfaces. Every surface goes through the
 * constructor that takes ownership of it. New and resized pictures end up in one common format,
 * while a decoded PNG may keep its own.
 */
#include "Engine/Platform/Bitmap.h"

#include "Engine/Platform/SdlValues.h"

#include <SDL_image.h>

namespace dudedi {
namespace {

/// The format that SDL blends fastest in software.
constexpr Uint32 FORMAT = SDL_PIXELFORMAT_ARGB8888;
constexpr int BYTES_PER_PIXEL = SDL_BYTESPERPIXEL(FORMAT);

Bitmap blank(Size size, Uint32 format) {
    return Bitmap(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.width), static_cast<int>(size.height), SDL_BITSPERPIXEL(format), format));
}

Bitmap converted(const Bitmap& bitmap) {
    return Bitmap(SDL_ConvertSurfaceFormat(bitmap.handle(), FORMAT, 0));
}

/// Linear filtering sees every pixel only as long as it shrinks a picture to no less than half.
Size nextStep(Size from, Size goal) {
    // Going from 100 to 30 takes the steps 50 and 30; growing reaches the goal at once.
    return {std::max(goal.width, std::ceil(from.width / 2)),
            std::max(goal.height, std::ceil(from.height / 2))};
}

} // namespace

Bitmap::Bitmap(SDL_Surface* made) : surface(Sdl::own(made, "no picture")) {}

Bitmap Bitmap::fromPng(std::string_view file) {
    Bitmap decoded(IMG_LoadTyped_RW(Sdl::reader(file).get(), SDL_FALSE, "PNG"));
    // Four bytes per pixel are enough to keep the picture as it is, whatever the order of its
    // channels.
    return decoded.surface->format->BytesPerPixel == BYTES_PER_PIXEL ? std::move(decoded)
                                                                     : converted(decoded);
}

Bitmap Bitmap::fromPixels(std::span<std::uint32_t> pixels, int width) {
    const int height = static_cast<int>(pixels.size()) / width;
    // This surface only borrows `pixels`; converting it makes a copy that no longer depends on
    // them.
    return converted(Bitmap(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), width, height, SDL_BITSPERPIXEL(FORMAT), width * BYTES_PER_PIXEL, FORMAT)));
}

Bitmap Bitmap::clear(Size size, Color color) {
    Bitmap bitmap = blank(size, FORMAT);
    // A colour's top byte is 0, which this format reads as alpha 0.
    SDL_FillRect(bitmap.handle(), nullptr, color);
    return bitmap;
}

Rect Bitmap::whole() const {
    return Rect::at({}, Sdl::size(surface->w, surface->h));
}

Bitmap Bitmap::resized(Size size) const {
    // The step keeps the source's format because SDL stretches only between equal formats.
    const Bitmap step = blank(nextStep(whole().size(), size), surface->format->format);
    SDL_SoftStretchLinear(handle(), nullptr, step.handle(), nullptr);
    // `size` must be in whole pixels, because the step's size is cut to whole pixels and has to
    // equal it for the recursion to end.
    return step.whole().size() == size ? converted(step) : step.resized(size);
}

void Bitmap::stamp(const Bitmap& source, Rect part, Point place, Color color) {
    const SDL_Color tint = Sdl::color(color);
    const SDL_Rect from = Sdl::rect(part);
    SDL_Rect to = Sdl::rect(Rect::at(place, part.size()));
    // The tint multiplies the channels, so white becomes `color`. It stays set on `source` until
    // the next stamp replaces it.
    SDL_SetSurfaceColorMod(source.handle(), tint.r, tint.g, tint.b);
    SDL_BlitSurface(source.handle(), &from, handle(), &to);
}

} // namespace dudedi
