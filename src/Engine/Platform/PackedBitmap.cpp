/*
 * Packs a picture row by row into runs of equal pixels and rebuilds any rectangle of it on demand.
 * The SDL pixel format is kept beside the runs, so pixels go back bit for bit without conversion.
 * Rows are addressed as 32-bit values.
 */
#include "Engine/Platform/PackedBitmap.h"

#include "Engine/Platform/SdlValues.h"

#include <algorithm>
#include <span>

namespace dudedi {
namespace {

std::span<std::uint32_t> rowOf(const Bitmap& bitmap, int y) {
    const SDL_Surface& surface = *bitmap.handle();
    return {static_cast<std::uint32_t*>(surface.pixels) + y * surface.pitch / sizeof(std::uint32_t),
            static_cast<std::size_t>(surface.w)};
}

} // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : format(bitmap.handle()->format->format) {
    std::vector<Run> runs;
    for (int y = 0; y < bitmap.handle()->h; ++y) {
        const std::span<std::uint32_t> row = rowOf(bitmap, y);
        for (auto next = row.begin(); next != row.end();) {
            const std::uint32_t pixel = *next;
            next = std::find_if(next, row.end(), [pixel](std::uint32_t other) { return other != pixel; });
            // The end counts from the row's start: the pixels A A B become {A, 2} and {B, 3}.
            runs.push_back({pixel, static_cast<int>(next - row.begin())});
        }
        rows.push_back(runs);
        runs.clear();
    }
}

Bitmap PackedBitmap::unpacked(Rect part) const {
    const SDL_Rect area = Sdl::rect(part);
    Bitmap bitmap(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, SDL_BITSPERPIXEL(format), format));
    for (int y = 0; y < area.h; ++y) {
        const auto row = rowOf(bitmap, y).begin();
        // Finds the run that covers the part's left column. With ends 2, 5, 9 and a part of width
        // 4 at x = 2, it starts at end 5, fills columns 0 to 2, then clips the next run to column
        // 3.
        auto run = std::ranges::upper_bound(rows.at(area.y + y), area.x, {}, &Run::end);
        for (int x = 0; x < area.w; ++run) {
            const int end = std::min(run->end - area.x, area.w);
            std::fill(row + x, row + end, run->pixel);
            x = end;
        }
    }
    return bitmap;
}

} // namespace dudedi
