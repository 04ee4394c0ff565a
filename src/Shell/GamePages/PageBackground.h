#pragma once

#include "Board/GameAssets/AssetBoss.h"
#include "Engine/Display/Image.h"
#include "Engine/Display/Stage.h"

namespace dudedi {

/// The city at night, over the whole stage. Nothing beneath it is drawn or touched.
class PageBackground : public Image {
public:
    PageBackground() : Image(AssetBoss::picture("background"), Stage::current().size()) { setOpaque(true); }
};

} // namespace dudedi
