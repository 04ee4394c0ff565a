#include "Shell/DudediCardGame.h"

#include "Board/Basics/Alerts.h"
#include "Board/Basics/StageSize.h"
#include "Board/GameAssets/AssetBoss.h"
#include "Play/P2PLAN/Transport/MyServer.h"
#include "Rules/Settings/DataCenter.h"
#include "Shell/GamePages/Home.h"

namespace dudedi {
namespace {

constexpr double REACTIVATION_SECONDS = 0.0005;

} // namespace

DudediCardGame::DudediCardGame() : Application("Dudedi Card Game", STAGE_SIZE) {
    stage().add<Home>();
}

// The screens go first, since they may use the assets and the store to the last.
DudediCardGame::~DudediCardGame() {
    stage().disposeChildren();
    stage().endFrame();
    MyServer::doCloseSocket();
    AssetBoss::theAsset.reset();
    DataCenter::close();
}

void DudediCardGame::alertQuitGame() {
    showConfirmation(Stage::current(), {"Quit Game", "Are you sure to exit the game?", {"Yes", "No"}},
                     [] { current().exit(); });
}

void DudediCardGame::onActivate() {
    startTimer(REACTIVATION_SECONDS, [this] { doActivate(); });
}

void DudediCardGame::doActivate() {
    start();
}

void DudediCardGame::onDeactivate() {
    stop();
}

// A phone may end the program at this event, without unwinding it.
void DudediCardGame::handler_exit() {
    MyServer::doCloseSocket();
    DataCenter::flush();
}

void DudediCardGame::onKeyDown(Key key) {
    if (key == Key::Back && Home::isAtWelcomePage) {
        alertQuitGame();
    }
}

void DudediCardGame::onFrameEnded() {
    DataCenter::flush();
}

} // namespace dudedi
