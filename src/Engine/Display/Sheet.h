#pragma once

#include "Engine/Platform/Bitmap.h"
#include "Engine/Platform/Renderer.h"
#include "Engine/Platform/Texture.h"

#include <variant>

namespace dudedi {

/// A large picture whose parts are drawn at any size. A GPU takes it over, and the decoded pixels are
/// freed. Drawing in software works from those very pixels, so they are never held twice.
class Sheet {
public:
    explicit Sheet(Bitmap decoded) : pixels(std::move(decoded)) {
        if (!Renderer::current().isSoftware()) {
            pixels = Texture(bitmap());
        }
    }

    /// None when drawing in software.
    const Texture* texture() const { return std::get_if<Texture>(&pixels); }
    /// Only where there is no texture.
    const Bitmap& bitmap() const { return std::get<Bitmap>(pixels); }

private:
    std::variant<Bitmap, Texture> pixels;
};

} // namespace dudedi
