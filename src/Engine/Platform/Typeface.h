#pragma once

#include "Engine/Platform/Bitmap.h"
#include "Engine/Platform/Geometry.h"
#include "Engine/Platform/Sdl.h"

#include <string>
#include <string_view>

namespace dudedi {

/// An opened TrueType file. Lengths are in ems, so they hold at every size; texts are valid UTF-8.
class Typeface {
public:
    /// `file` must outlive the typeface. Throws if it is no font.
    explicit Typeface(std::string_view file);

    float lineHeight() const;
    float width(const std::string& text) const;

    /// One line of some width, with an em of `em` pixels.
    Bitmap rasterise(const std::string& line, Size em, Color color);

private:
    Sdl::Owned<Sdl::Font> measuring;
    Sdl::Owned<Sdl::Font> drawing;
};

} // namespace dudedi
