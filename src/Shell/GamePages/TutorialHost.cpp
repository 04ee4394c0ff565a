/*
 * Opens lessons and help pages from the tutorial list and leads back to it. The list, the page
 * opened from it and the results are all added to the same page. A lesson ends with the
 * DoneEachTutorial event heard there, a help page with its own removal, and both renew the ticks.
 */
#include "Shell/GamePages/TutorialHost.h"

#include "Board/GameContainer.h"
#include "Play/GameTablesPlay/PanelScreenForTutorial.h"
#include "Shell/GamePages/HelpPage.h"
#include "Shell/GamePages/Winner2.h"

namespace dudedi {

TutorialHost::TutorialHost(Node& page) : page(page) {
    page.on<DoneEachTutorial>([this](const DoneEachTutorial& event) { finishLesson(event); });
}

void TutorialHost::showList() {
    mTutorial.dispose();
    mTutorial = page.add<Tutorial>([this](int entry) { openEntry(entry); });
}

void TutorialHost::openEntry(int entry) {
    switch (entry) {
    case Tutorial::NETWORK_HELP_ENTRY: openHelpPage(std::make_unique<MMOLAN>()); break;
    case Tutorial::MORE_RULES_ENTRY: openHelpPage(std::make_unique<MoreRules>()); break;
    // Entries 0 to 3 are the lessons, so the entry serves unchanged as the lesson index.
    default: openLesson(entry); break;
    }
}

void TutorialHost::openHelpPage(std::unique_ptr<Node> helpPage) {
    // Attached before adopt, which takes the pointer away.
    helpPage->on<RemovedFromStage>([this](const RemovedFromStage&) { refreshList(); });
    page.adopt(std::move(helpPage));
}

void TutorialHost::openLesson(int lessonIndex) {
    gamePageDrawers.dispose();
    gamePageDrawers =
        page.add<GameContainer>(std::make_unique<PanelScreenForTutorial>(lessonIndex), *page.parent());
}

void TutorialHost::finishLesson(const DoneEachTutorial& event) {
    refreshList();
    gamePageDrawers.dispose();
    if (event.player_winner) {
        showResults(*event.player_winner);
    }
}

void TutorialHost::showResults(const SeatSnapshot& winner) {
    GameSettingNew setting;
    setting.isTutorial = true;
    page.add<Winner2>(winner, setting);
}

void TutorialHost::refreshList() {
    if (mTutorial) {
        mTutorial->doRefreshList();
    }
}

} // namespace dudedi
