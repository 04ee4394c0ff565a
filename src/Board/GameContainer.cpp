/*
 * Joins a game screen, shown through a navigator in the content area, to a side menu in the right
 * drawer. The menu's callbacks lead back here: leaving first asks for confirmation, and only then
 * is the container taken down.
 */
#include "Board/GameContainer.h"

#include "Board/Basics/Alerts.h"
#include "Board/Basics/StageSize.h"
#include "Board/GamePopUp/CardInfo.h"
#include "Board/SideMenu.h"
#include "Engine/Controls/ScreenNavigator.h"
#include "Rules/Settings/DataCenter.h"

namespace dudedi {

GameContainer::GameContainer(std::unique_ptr<GameScreen> screen, Node& catalogueHost,
                             std::function<void()> afterLeaving)
    : Drawers(STAGE_SIZE), afterLeaving(std::move(afterLeaving)) {
    toggleOn<ShowMenu>(content().add<ScreenNavigator>().showScreen(std::move(screen)));
    rightDrawer().add<SideMenu>(
        rightDrawer().size(), SideMenu::Actions{.onInfo = [&catalogueHost] { catalogueHost.add<CardInfo>(); },
                                                .onHome = [this] { confirmLeaving(); }});
}

void GameContainer::confirmLeaving() {
    showConfirmation(
        *this, {"Home Alert", "Are you sure to exit? The mid-game data will be lost.", {"OK", "CANCEL"}},
        [this] { onGoToHome(); });
}

void GameContainer::onGoToHome() {
    // The flag is set first, so `Sounds` starts no effect while the game is being taken down; the
    // callback runs last, after the container is disposed.
    DataCenter::IsGameQuitted = true;
    dispose();
    if (afterLeaving) {
        afterLeaving();
    }
}

} // namespace dudedi
