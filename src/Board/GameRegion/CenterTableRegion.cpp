/*
 * Draws the band as a single picture and blinks the whole node, so the picture blinks with it. The
 * picture sits 5 above the node's origin and ends at y 99.
 */
#include "Board/GameRegion/CenterTableRegion.h"

#include "Board/Basics/Blink.h"
#include "Board/Basics/StageSize.h"
#include "Board/GameAssets/AssetBoss.h"
#include "Engine/Display/Image.h"

namespace dudedi {
namespace {

constexpr float HEIGHT = 104;

} // namespace

CenterTableRegion::CenterTableRegion() {
    addAt<Image>({0, -5}, AssetBoss::picture("actionregion"), Size{StageWidth, HEIGHT});
}

void CenterTableRegion::showBlinking() {
    startBlink(*this);
}

void CenterTableRegion::stopBlinking() {
    stopBlink(*this);
}

} // namespace dudedi
