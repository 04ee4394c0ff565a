/*
 * Directs the change of screens. Being put on the stage registers the handlers, loads the title
 * font and shows the splash screen; from then on, events from the screens below decide what comes
 * next. The pages are held by reference so that they can be removed later, and isAtWelcomePage
 * tells the application whether the back key should offer to quit.
 */
#include "Shell/GamePages/Home.h"

#include "Board/Basics/TextStyles.h"
#include "Board/GameAssets/EmbeddedAssets.h"
#include "Board/GameContainer.h"
#include "Engine/Display/Fonts.h"
#include "Engine/Display/Stage.h"
#include "Play/GameTablesPlay/PanelScreenForGameTable.h"
#include "Play/P2PLAN/Transport/MyServer.h"
#include "Rules/Settings/DataCenter.h"
#include "Shell/GamePages/SplashScreen.h"
#include "Shell/GamePages/WelcomeNew.h"
#include "Shell/GamePages/Winner2.h"
#include "Shell/admobKQZ/AdmobManagerDist.h"

namespace dudedi {

Home::Home() {
    on<AddedToStage>([this](const AddedToStage&) { startUp(); });
}

Home::~Home() {
    isAtWelcomePage = false;
    AdmobManagerDist::close();
}

void Home::startUp() {
    // The handlers must be in place before the splash screen is added, because it asks for the
    // welcome page through one of them.
    on<ChangeScreen>([this](const ChangeScreen& event) { onChangeScreen(event); });
    on<HasWinner>([this](const HasWinner& event) { onHasWinner(event); });
    Fonts::current().addBitmap(GameLogicZK::GAME_FONTTISA, EmbeddedAssets::FontTextureTisa,
                               EmbeddedAssets::FontXmlTisa);
    add<SplashScreen>();
    DataCenter::migrateData();
}

void Home::onChangeScreen(const ChangeScreen& event) {
    switch (event.id) {
    case ChangeScreen::Id::Main: showMain(); break;
    case ChangeScreen::Id::PlayNew: playNew(); break;
    case ChangeScreen::Id::Home: goHome(event.fromWinner); break;
    }
}

void Home::onHasWinner(const HasWinner& event) {
    // The action records are updated before the results page is made, so the page can't be built
    // on the old ones.
    doUpdateRecords(event.obj_actions);
    winnerPage =
        add<Winner2>(event.the_player, event.game_setting, event.me_player, event.is_p2p, event.is_draw);
}

// Every way back to the welcome page ends here. The old welcome and results pages go first, so
// repeated calls don't pile up pages; on the first call, from the splash screen, there are none
// yet. Closing the socket ends whatever network connection a room had open.
void Home::showMain() {
    screenWelcome.dispose();
    winnerPage.dispose();
    screenWelcome = add<WelcomeNew>();
    MyServer::doCloseSocket();
    AdmobManagerDist::initPlatform();
    isAtWelcomePage = true;
}

void Home::playNew() {
    // The welcome page is not removed but stays beneath the game, so the flag has to be cleared by
    // hand.
    isAtWelcomePage = false;
    doShowNewPlayerTable();
    AdmobManagerDist::doInitInterstitial();
}

// Removes the game before the welcome page is rebuilt. The interstitial is shown only on the way
// from the results page, not when a game is left early.
void Home::goHome(bool fromWinner) {
    gamePageDrawers.dispose();
    if (fromWinner) {
        AdmobManagerDist::doShowInterstitial();
    }
    showMain();
}

void Home::doShowNewPlayerTable() {
    gamePageDrawers.dispose();
    gamePageDrawers = add<GameContainer>(std::make_unique<PanelScreenForGameTable>(), Stage::current(),
                                         [this] { showMain(); });
}

} // namespace dudedi
