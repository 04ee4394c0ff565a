#pragma once

#include "Engine/Platform/Geometry.h"

#include <string>

namespace dudedi {

class Sheet;

/// One named part of the atlas. The asset manager keeps it for the whole run.
struct Picture {
    std::string name;
    const Sheet* sheet = nullptr;
    Rect pixels; ///< where it lies in the sheet
    Size size;   ///< its own size in points
};

} // namespace dudedi
