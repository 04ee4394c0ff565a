#pragma once

#include "Engine/Display/AssetManager.h"
#include "Engine/Display/Picture.h"

#include <optional>
#include <string_view>

/// The one asset library of the application, filled by the splash screen and kept for the whole run.
namespace dudedi::AssetBoss {

/// Absent until the splash screen creates it.
inline std::optional<AssetManager> theAsset;

inline const Picture& picture(std::string_view name) {
    return theAsset.value().picture(name);
}

} // namespace dudedi::AssetBoss
