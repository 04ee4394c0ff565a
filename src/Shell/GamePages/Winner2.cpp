/*
 * Shows how a game ended and files the result. The constructor does it all in one go: background,
 * winner's cards, banner and text, then the home button. The statistics are written while the page
 * is being built, so making a second page for the same game would count it twice.
 */
#include "Shell/GamePages/Winner2.h"

#include "Board/Basics/Millions.h"
#include "Board/Basics/PictureButton.h"
#include "Board/Basics/StageSize.h"
#include "Board/Basics/TextStyles.h"
#include "Board/CardGrouping/PlayerTableCardGroupNew.h"
#include "Board/GameAssets/Sounds.h"
#include "Engine/Display/TextField.h"
#include "Rules/Settings/Statistics.h"
#include "Shell/GamePages/PageBackground.h"

namespace dudedi {
namespace {

using GameLogicZK::GAME_TISA28WHITE;
using GameLogicZK::GAME_TISA42WHITE;

constexpr Point RESULT_POSITION{0, 300};
constexpr Point BANNER_POSITION{150, 300};
constexpr Rect TEXT_AREA{0, 320, StageWidth, 250};
constexpr Rect HOME_BUTTON{520, 750, 80, 80};

} // namespace

Winner2::Winner2(const SeatSnapshot& winner, const GameSettingNew& gameSetting, std::string_view localLabel,
                 bool isP2P, bool isDraw)
    : player(winner.seat), gameSetting(gameSetting), isP2P(isP2P) {
    add<PageBackground>();
    refreshWinnerCardsOnTable(winner.place);
    // The local player has won when the winning seat bears the local label, which is PLAYER_1
    // unless the caller names another.
    addResult(player.strPlayer == localLabel, isDraw);
    addPictureButton(*this, HOME_BUTTON, "home", [this] { onHome(); });
}

// A wide table still scrolls, but its cards stay where they are.
void Winner2::refreshWinnerCardsOnTable(SeatPlace place) {
    const Point position = place.position() + SeatPlace::TABLE_GROUP_OFFSET;
    addAt<PlayerTableCardGroupNew>(position, player.table, place).content().setTouchable(false);
}

void Winner2::addResult(bool isMainPlayer, bool isDraw) {
    addAt<Image>(RESULT_POSITION, AssetBoss::picture("bg-result"));
    // Tested first, because on a draw the local seat is passed as the winner and would otherwise
    // count as a win.
    if (isDraw) {
        addDraw();
    } else if (isMainPlayer) {
        addWin();
    } else {
        addLoss();
    }
}

// A draw files neither a win nor a loss, whatever kind of game it was.
void Winner2::addDraw() {
    addBanner("banner-draw");
    Sounds::playTadaSound();
    addText("\n All Players have some number of property sets.", GAME_TISA28WHITE);
}

void Winner2::addWin() {
    addAt<Image>(RESULT_POSITION, AssetBoss::picture("bg-you-win"));
    addBanner("banner-you-win");
    Sounds::playTadaSound();
    // A lesson tells its cash whatever the mode is. A network win matches neither branch and gets
    // the banner and the sound without a text.
    if (gameSetting.isTutorial) {
        addText("\n Cash on the table: " + millions(player.table.getTotalCashValueOnTable()) + "!",
                GAME_TISA42WHITE);
    } else if (!isP2P) {
        DataCenter::incrementNewWinStatsByDetail(gameSetting);
        // In property mode the record kept is the cash, otherwise the number of sets.
        addText(gameSetting.isGameModeProperty() ? fileBestCash() : fileBestSets(), GAME_TISA42WHITE);
    }
}

void Winner2::addLoss() {
    addBanner("banner-you-lose");
    Sounds::playFailSound();
    if (!gameSetting.isTutorial && !isP2P) {
        DataCenter::incrementNewLossStatsByDetail(gameSetting);
    }
    // player is the winning seat, so this names whoever beat the local player.
    addText(" " + player.strPlayer + " WINS!", GAME_TISA42WHITE);
}

void Winner2::addBanner(std::string_view picture) {
    addAt<Image>(BANNER_POSITION, AssetBoss::picture(picture));
}

void Winner2::addText(std::string text, const TextStyle& style) {
    addAt<TextField>(TEXT_AREA.origin(), TEXT_AREA.size(), std::move(text), style.aligned(Align::Left));
}

std::string Winner2::fileBestCash() const {
    const int cash = player.table.getTotalCashValueOnTable();
    // One call both files the figure and gives the best to print. isNewRecord only chooses the
    // label before it.
    const auto [isNewRecord, best] = DataCenter::setNewBestStatsByDetail(gameSetting, cash);
    return "\n Cash on table: " + millions(cash) + "!" +
           (isNewRecord ? "\n New Best: " : "\n Previous Best: ") + millions(best);
}

std::string Winner2::fileBestSets() const {
    const int sets = player.table.getTotalPropertySetOnTable();
    const auto [isNewRecord, best] = DataCenter::setNewBestStatsByDetail(gameSetting, sets);
    const std::string result = "Property Sets on table: " + std::to_string(sets);
    // Three sets against an earlier best of four give "Property Sets on table: 3", then "Previous
    // Best: 4" on the next line.
    return (isNewRecord ? "\n " + result + "\n New Best: " : "\n" + result + "\n Previous Best: ") +
           std::to_string(best);
}

void Winner2::onHome() {
    // A lesson's results lie over the page that opened them, so removing them is enough. Other
    // games need a change of screen, asked for before dispose while the event can still climb.
    if (!gameSetting.isTutorial) {
        bubble(ChangeScreen{.id = ChangeScreen::Id::Home, .fromWinner = true});
    }
    dispose();
}

} // namespace dudedi
