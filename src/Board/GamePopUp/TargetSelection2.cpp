/*
 * Stacks one touchable row for each opponent and answers with the label of the one touched, while
 * "BACK" disposes of the popup without an answer.
 */
#include "Board/GamePopUp/TargetSelection2.h"

#include "Board/Basics/NavigationEvent.h"
#include "Board/Basics/PanelLook.h"
#include "Board/GameRegion/TargetPlayerRegion.h"
#include "Rules/Settings/SeatLabels.h"

namespace dudedi {
namespace {

constexpr float FAINT_ALPHA = 0.2F;
constexpr float FIRST_ROW_Y = 30;
constexpr float ROW_INTERVAL = 120;

} // namespace

TargetSelection2::TargetSelection2(const std::vector<int>& arrOpponents)
    : DecisionPopUp("Decide Target", DataCenter::getInGamePopupHeaderFactory(NAVY_BAND)) {
    addLeftItem<Button>("BACK", [this] { dispose(); });
    addViewButton(FAINT_ALPHA);

    float y = FIRST_ROW_Y;
    for (const int seatNumber : arrOpponents) {
        auto& row = body().content().addAt<TargetPlayerRegion>({0, y}, seatNumber);
        // The seat number is copied into the handler, since the loop variable ends with its pass.
        // The answer goes out as the touch begins, not on release.
        row.onTouch(TouchPhase::Began, [this, seatNumber](const Touch&) {
            answer(DecideTarget{GameLogicZK::getPlayerLabelFromSeqNo(seatNumber)});
        });
        y += ROW_INTERVAL;
    }
}

} // namespace dudedi
