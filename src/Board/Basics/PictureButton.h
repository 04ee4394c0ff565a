#pragma once

#include "Board/GameAssets/AssetBoss.h"
#include "Engine/Display/ImageButton.h"

#include <functional>
#include <string_view>

namespace dudedi {

/// Adds a button that shows the named picture, stretched over `box`.
inline ImageButton& addPictureButton(Node& parent, Rect box, std::string_view picture,
                                     std::function<void()> onTriggered) {
    return parent.addAt<ImageButton>(box.origin(), AssetBoss::picture(picture), box.size(),
                                     std::move(onTriggered));
}

} // namespace dudedi
