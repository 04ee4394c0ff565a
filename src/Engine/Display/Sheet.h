#pragma once

#include "Engine/Platform/PackedBitmap.h"
#include "Engine/Platform/Renderer.h"
#include "Engine/Platform/Texture.h"

#include <variant>

namespace dudedi {

/// A large picture whose parts are drawn at any size. A GPU takes it over; for drawing in software it is
/// packed. Either way the decoded pixels need not be kept.
class Sheet {
public:
    explicit Sheet(const Bitmap& decoded)
        : pixels(Renderer::current().isSoftware() ? Pixels(PackedBitmap(decoded))
                                                  : Pixels(Texture(decoded))) {}

    /// None when drawing in software.
    const Texture* texture() const { return std::get_if<Texture>(&pixels); }
    /// Only where there is no texture.
    Bitmap bitmapOf(Rect part) const { return std::get<PackedBitmap>(pixels).unpacked(part); }

private:
    using Pixels = std::variant<PackedBitmap, Texture>;

    Pixels pixels;
};

} // namespace dudedi
