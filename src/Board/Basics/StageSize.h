#pragma once

#include "Engine/Platform/Geometry.h"

namespace dudedi {

/// Every screen is laid out on a stage of this many points, whatever the window's size.
inline constexpr float StageWidth = 640;
inline constexpr float StageHeight = 960;
inline constexpr Size STAGE_SIZE{StageWidth, StageHeight};

} // namespace dudedi
