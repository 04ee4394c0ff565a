/*
 * Asks one yes-or-no question and turns the choice into an event. The base class builds the
 * buttons, the picture and the text, and both buttons report to a callback; each subclass supplies
 * one that packs its constructor arguments and the choice into its own event.
 */
#include "Board/GamePopUp/NoToNo2.h"

#include "Board/Basics/NavigationEvent.h"
#include "Board/Basics/StageSize.h"
#include "Board/Basics/TextStyles.h"
#include "Board/GameAssets/AssetBoss.h"

namespace dudedi {
namespace {

constexpr Rect HEADING_BOX{0, 10, StageWidth, 100};
constexpr Rect PICTURE_BOX{250, 150, 100, 100};
constexpr Rect QUESTION_BOX{0, 300, StageWidth, 100};

} // namespace

CounterNoPopUp::CounterNoPopUp(const std::string& refuser, const std::function<void(bool)>& onDecided)
    : DecisionPopUp("Alert", {.band = NAVY_BAND}) {
    // Each button keeps its own copy of the callback, because the reference handed to the
    // constructor need not outlive it.
    addRightItem<Button>(
        "YES", [onDecided] { onDecided(true); }, withNoCard());
    addLeftItem<Button>(
        "NO", [onDecided] { onDecided(false); }, withIcon("iconno"));
    addViewButton();

    addText(HEADING_BOX, "\"Zovi Ved Or\" Alert", GameLogicZK::GAME_TISA40WHITE);
    body().content().addAt<Image>(PICTURE_BOX.origin(), AssetBoss::picture("no2no"), PICTURE_BOX.size());
    addText(QUESTION_BOX, "Use \"Zovi Ved Or!\" Card\n To Nullify " + refuser + "'s No Card?",
            GameLogicZK::GAME_TISA36WHITE.bold());
}

// The flag is inverted here: YES sends false, whereas the two network pop-ups send true for YES.
// The arguments are captured by copy, since the tap comes after the constructor has returned.
NoToNo2::NoToNo2(const ObjectActionSpecificResult& objActionSpecific, const std::string& playerAI)
    : CounterNoPopUp(playerAI, [=, this](bool isCountered) {
          answer(CloseNoToNo{objActionSpecific, playerAI, !isCountered});
      }) {}

NoToNoRentLAN::NoToNoRentLAN(int intRentAmt, const std::string& fromPlayer, const std::string& toPlayer)
    : CounterNoPopUp(toPlayer, [=, this](bool isCountered) {
          answer(CloseNoToNoRent{intRentAmt, fromPlayer, toPlayer, isCountered});
      }) {}

NoToNoStealLAN::NoToNoStealLAN(const Steal& objDetail, const std::string& fromPlayer,
                               const std::string& toPlayer)
    : CounterNoPopUp(toPlayer, [=, this](bool isCountered) {
          answer(CloseNoToNoSteal{objDetail, fromPlayer, toPlayer, isCountered});
      }) {}

} // namespace dudedi
