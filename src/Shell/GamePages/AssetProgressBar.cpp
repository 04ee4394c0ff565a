/*
 * Passes one loading ratio to both the bar and the text over it, so the two stay in step.
 */
#include "Shell/GamePages/AssetProgressBar.h"

#include "Board/Basics/TextStyles.h"

#include <string>

namespace dudedi {
namespace {

constexpr Rect LABEL_AREA{0, -15, AssetProgressBar::BAR_WIDTH, AssetProgressBar::BAR_HEIGHT + 10};

} // namespace

AssetProgressBar::AssetProgressBar()
    : bar(add<ProgressBar>(Size{BAR_WIDTH, BAR_HEIGHT})),
      label(addAt<TextField>(LABEL_AREA.origin(), LABEL_AREA.size(), "0%",
                             GameLogicZK::GAME_TEXTROBOTOSLAB35BLACK)) {}

void AssetProgressBar::updateBarMove(double ratio) {
    bar.setValue(static_cast<float>(ratio));
    // The cast cuts off the fraction: 0.999 shows as 99%, so 100% is not shown before the ratio
    // reaches 1.
    label.setText(std::to_string(static_cast<int>(ratio * 100)) + "%");
}

} // namespace dudedi
