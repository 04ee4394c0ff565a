#include "Shell/GamePages/WelcomeNew.h"

#include "Board/Basics/Alerts.h"
#include "Board/CardGrouping/PlayerHandCardGroupNew.h"
#include "Board/GameAssets/AssetBoss.h"
#include "Board/GameAssets/Sounds.h"
#include "Board/GameRegion/GamePlayMode.h"
#include "Engine/Display/ImageButton.h"
#include "Engine/Display/TextField.h"
#include "Rules/Settings/DataCenter.h"
#include "Shell/GamePages/GameStats.h"
#include "Shell/GamePages/NetworkMenu.h"
#include "Shell/GamePages/PageBackground.h"
#include "Shell/GamePages/SettingMode.h"
#include "Shell/GamePages/WhatsNew.h"

namespace dudedi {
namespace {

constexpr Rect PLAY_BUTTON{170, 700, 300, 122};
constexpr Rect TUTORIAL_BUTTON{25, 50, 95, 95};
constexpr Rect STATS_BUTTON{25, 160, 95, 95};
constexpr Rect NETWORK_BUTTON{520, 50, 95, 95};
constexpr Rect SETTINGS_BUTTON{520, 160, 95, 95};
constexpr Point MODE_SWITCH_POSITION{0, 280};
constexpr Size VERSION_LABEL_SIZE{640, 30};
constexpr TextStyle VERSION_STYLE{"Source Sans Pro", 20, 0xFFFFFF, Align::Right};

const Updates UPDATES{.FIX = {"Fixed properties value issue", "Fixed rent amount issue"}};

std::string versionLabel() {
    return std::string(DataCenter::getVersionInfo().versionLabel);
}

void forgetEarlierGame() {
    GameLogicZK::resetPlayerHandIsTapCenterRegional();
    GameLogicZK::resetIsGameQuitted();
}

} // namespace

WelcomeNew::WelcomeNew() {
    add<PageBackground>();
    addButton("btn-play", PLAY_BUTTON, [this] { play(); });
    addButton("small-btn-tutorial", TUTORIAL_BUTTON, [this] { showTutorial(); });
    addButton("small-btn-stats", STATS_BUTTON, [this] { add<GameStats>(); });
    Node& btnMMOLAN = addButton("small-btn-mmo-lan", NETWORK_BUTTON, [this] { showNetworkMenu(*this); });
    addButton("small-btn-setting", SETTINGS_BUTTON, [this] { add<SettingMode>(); });
    addModeSwitch(btnMMOLAN);
    addVersionLabel();
}

Node& WelcomeNew::addButton(std::string_view picture, Rect area, std::function<void()> onTriggered) {
    return addAt<ImageButton>(area.origin(), AssetBoss::picture(picture), area.size(),
                              std::move(onTriggered));
}

// A network game is always played for property sets.
void WelcomeNew::addModeSwitch(Node& btnMMOLAN) {
    GamePlayMode& modeSwitch = addAt<GamePlayMode>(MODE_SWITCH_POSITION);
    const auto followMode = [&btnMMOLAN, &modeSwitch] {
        btnMMOLAN.setVisible(modeSwitch.getIsPropertyMode());
    };
    modeSwitch.setCallBackFunc(followMode);
    followMode();
}

void WelcomeNew::addVersionLabel() {
    Node& label = add<TextField>(VERSION_LABEL_SIZE, versionLabel(), VERSION_STYLE);
    label.onTouch(TouchPhase::Began, [this](const Touch&) { showWhatsNew(); });
}

void WelcomeNew::play() {
    forgetEarlierGame();
    bubble(ChangeScreen{ChangeScreen::Id::PlayNew});
    Sounds::playMoveSound();
    dispose();
}

void WelcomeNew::showTutorial() {
    forgetEarlierGame();
    tutorials.showList();
}

void WelcomeNew::showWhatsNew() {
    showAlert(*this, {versionLabel(), getNewUpdatesMessage(UPDATES), {"Ok"}});
}

} // namespace dudedi
