/*
 * Lays out the main menu and connects its buttons. The tutorial, the statistics and the settings
 * open over the page, which stays alive beneath them, while play asks for another screen and
 * removes the page. The mode switch also decides whether the network button can be seen.
 */
#include "Shell/GamePages/WelcomeNew.h"

#include "Board/Basics/Alerts.h"
#include "Board/Basics/PictureButton.h"
#include "Board/Basics/StageSize.h"
#include "Board/GameAssets/Sounds.h"
#include "Board/GameRegion/GamePlayMode.h"
#include "Engine/Display/TextField.h"
#include "Rules/Settings/DataCenter.h"
#include "Shell/GamePages/EarlierGame.h"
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
constexpr Size VERSION_LABEL_SIZE{StageWidth, 30};
/// Where that family is not built in, it is drawn in Roboto.
constexpr TextStyle VERSION_STYLE{"Source Sans Pro", 20, 0xFFFFFF, Align::Right};

// Only FIX is filled, so the message has a single section.
const Updates UPDATES{.FIX = {"Fixed properties value issue", "Fixed rent amount issue"}};

std::string versionLabel() {
    return std::string(DataCenter::getVersionInfo().versionLabel);
}

} // namespace

WelcomeNew::WelcomeNew() {
    add<PageBackground>();
    addPictureButton(*this, PLAY_BUTTON, "btn-play", [this] { play(); });
    addPictureButton(*this, TUTORIAL_BUTTON, "small-btn-tutorial", [this] { showTutorial(); });
    addPictureButton(*this, STATS_BUTTON, "small-btn-stats", [this] { add<GameStats>(); });
    Node& btnMMOLAN =
        addPictureButton(*this, NETWORK_BUTTON, "small-btn-mmo-lan", [this] { showNetworkMenu(*this); });
    addPictureButton(*this, SETTINGS_BUTTON, "small-btn-setting", [this] { add<SettingMode>(); });
    addModeSwitch(btnMMOLAN);
    addVersionLabel();
}

// A network game is always played for property sets.
void WelcomeNew::addModeSwitch(Node& btnMMOLAN) {
    GamePlayMode& modeSwitch = addAt<GamePlayMode>(MODE_SWITCH_POSITION);
    // The switch keeps this callback, which refers to two children of the page, so neither may be
    // disposed while the switch can still call it.
    const auto followMode = [&btnMMOLAN, &modeSwitch] {
        btnMMOLAN.setVisible(modeSwitch.getIsPropertyMode());
    };
    modeSwitch.setCallBackFunc(followMode);
    // Called once by hand, so that the button suits the mode the switch starts in without waiting
    // for a change.
    followMode();
}

void WelcomeNew::addVersionLabel() {
    Node& label = add<TextField>(VERSION_LABEL_SIZE, versionLabel(), VERSION_STYLE);
    label.onTouch(TouchPhase::Began, [this](const Touch&) { showWhatsNew(); });
}

void WelcomeNew::play() {
    forgetEarlierGame();
    // The event climbs from this page through its parents, so it must be sent while the page is
    // still in the tree. That is why dispose comes last.
    bubble(ChangeScreen{ChangeScreen::Id::PlayNew});
    Sounds::playMoveSound();
    dispose();
}

void WelcomeNew::showTutorial() {
    // A lesson is put up in a game container too, so the earlier game is forgotten here just as in
    // play().
    forgetEarlierGame();
    tutorials.showList();
}

void WelcomeNew::showWhatsNew() {
    showAlert(*this, {versionLabel(), getNewUpdatesMessage(UPDATES), {"Ok"}});
}

} // namespace dudedi
