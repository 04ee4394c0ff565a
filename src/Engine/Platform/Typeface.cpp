#include "Engine/Platform/Typeface.h"

#include "Engine/Platform/SdlValues.h"

#include <SDL_ttf.h>

#include <cmath>

namespace dudedi {
namespace {

/// So large that rounding to whole pixels does not show in a measurement.
constexpr int MEASURING_EM = 1024;

// SDL takes whole point sizes only. A fixed point size at a varying resolution gives fractions of a
// pixel too, and letters that are stretched as the stage is.
constexpr int DRAWING_POINTS = 9;
constexpr float POINTS_PER_INCH = 72;

unsigned resolutionFor(float emPixels) {
    return static_cast<unsigned>(std::ceil(emPixels * POINTS_PER_INCH / DRAWING_POINTS));
}

Sdl::Owned<TTF_Font> open(std::string_view file, int hinting) {
    auto font = Sdl::own(TTF_OpenFontRW(Sdl::reader(file).release(), SDL_TRUE, MEASURING_EM), "not a font");
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

} // namespace

Typeface::Typeface(std::string_view file)
    : measuring(open(file, TTF_HINTING_NONE)), drawing(open(file, TTF_HINTING_LIGHT_SUBPIXEL)) {}

float Typeface::lineHeight() const {
    return static_cast<float>(TTF_FontHeight(measuring.get())) / MEASURING_EM;
}

float Typeface::width(const std::string& text) const {
    int pixels = 0;
    TTF_SizeUTF8(measuring.get(), text.c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) / MEASURING_EM;
}

Bitmap Typeface::rasterise(const std::string& line, Size em, Color color) {
    TTF_SetFontSizeDPI(drawing.get(), DRAWING_POINTS, resolutionFor(em.width), resolutionFor(em.height));
    return Bitmap(TTF_RenderUTF8_Blended(drawing.get(), line.c_str(), Sdl::color(color)));
}

} // namespace dudedi
