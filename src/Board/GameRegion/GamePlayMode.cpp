/*
 * Keeps the current mode as a string, first read from the store, and derives the picture, the
 * caption and the explanation from it. A switch changes the string, stores it, rebuilds the
 * children and then tells the listener.
 */
#include "Board/GameRegion/GamePlayMode.h"

#include "Board/Basics/Alerts.h"
#include "Board/Basics/PictureButton.h"
#include "Board/GameAssets/AssetBoss.h"
#include "Engine/Display/ImageButton.h"
#include "Rules/Settings/StoredSettings.h"
#include "Rules/Settings/Tokens.h"

namespace dudedi {
namespace {

constexpr Rect ICON{180, 70, 270, 290};
constexpr Point CAPTION_POSITION{166, 0};

struct ModeLook {
    std::string_view icon;
    std::string_view caption;
    AlertContent explanation;
};

const ModeLook PROPERTY_LOOK{
    "icon-mode-property",
    "text-mode-property",
    {"Property Mode",
     "To win the game, achieve the Goal number Sets of Property. (Tap the center icon to switch mode.)"}};

const ModeLook MONEY_LOOK{
    "icon-mode-money",
    "text-mode-money",
    {"Money Mode",
     "To win the game, achieve the Goal number Amount of Money. (Tap the center icon to switch mode.)"}};

// Any mode other than the property mode gets the money look.
const ModeLook& lookOf(const GamePlayMode& modeSwitch) {
    return modeSwitch.getIsPropertyMode() ? PROPERTY_LOOK : MONEY_LOOK;
}

} // namespace

GamePlayMode::GamePlayMode() : currentMode(DataCenter::getGameMode()) {
    showMode();
}

bool GamePlayMode::getIsPropertyMode() const {
    return currentMode == GameLogicZK::MODE_PROPERTY;
}

void GamePlayMode::setCallBackFunc(std::function<void()> callback) {
    onChanged = std::move(callback);
}

void GamePlayMode::showMode() {
    const ModeLook& look = lookOf(*this);
    // Both children depend on the mode, so they are thrown away and made anew. `caption` must then
    // be set again, because `explainMode` places its callout by the caption's bounds.
    disposeChildren();
    addPictureButton(*this, ICON, look.icon, [this] { switchMode(); });
    caption =
        addAt<ImageButton>(CAPTION_POSITION, AssetBoss::picture(look.caption), [this] { explainMode(); });
}

void GamePlayMode::switchMode() {
    currentMode = getIsPropertyMode() ? GameLogicZK::MODE_MONEY : GameLogicZK::MODE_PROPERTY;
    // The mode is stored and shown before the callback runs, so a callback that reads the stored
    // mode finds the new one. Without a callback the switch still works.
    DataCenter::setGameMode(currentMode);
    showMode();
    if (onChanged) {
        onChanged();
    }
}

void GamePlayMode::explainMode() {
    showCallout(*this, lookOf(*this).explanation,
                {.origin = caption->stageBounds(), .side = CalloutSide::Above});
}

} // namespace dudedi
