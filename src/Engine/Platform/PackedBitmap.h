#pragma once

#include "Engine/Platform/Bitmap.h"

#include <cstdint>
#include <vector>

namespace dudedi {

/// A bitmap kept as runs of equal pixels: flat art takes a fraction of the memory, and loses nothing.
class PackedBitmap {
public:
    explicit PackedBitmap(const Bitmap& bitmap);

    /// A part, which must lie within the picture, as a bitmap of its own.
    Bitmap unpacked(Rect part) const;

private:
    struct Run {
        std::uint32_t pixel;
        int end; ///< the column after its last
    };

    std::uint32_t format;
    std::vector<std::vector<Run>> rows;
};

} // namespace dudedi
