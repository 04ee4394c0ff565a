/*
 * Shows the refusal card and lets `showBriefly` enlarge and fade it over 2.5 seconds.
 */
#include "Board/GameRegion/NoBurst.h"

#include "Board/Basics/CardUI.h"
#include "Board/Basics/ShowBriefly.h"
#include "Rules/CardElement/Cards.h"

namespace dudedi {
namespace {

constexpr double BURST_SECONDS = 2.5;
constexpr float END_ALPHA = 0.1F;
constexpr float END_SCALE = 2.5F;

} // namespace

NoBurst::NoBurst() {
    // Shifting the card back by half its size puts its middle on the node's origin, so it grows
    // evenly to all sides.
    addAt<CardUI>({-CardUI::FULL_SIZE / 2, -CardUI::FULL_SIZE / 2}, Cards::ACTION_NO);
    showBriefly(*this, {.seconds = BURST_SECONDS,
                        .transition = Transition::EaseInOut,
                        .alpha = END_ALPHA,
                        .scale = END_SCALE});
}

} // namespace dudedi
