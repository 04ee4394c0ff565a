#pragma once

#include "Board/GameAssets/AssetBoss.h"
#include "Rules/Settings/StoredSettings.h"

namespace dudedi {

/// The loudspeaker that tells whether the sound is on at the moment.
inline const Picture& soundPicture() {
    return AssetBoss::picture(DataCenter::getIsMute() ? "iconsoundoff" : "iconsoundon");
}

} // namespace dudedi
