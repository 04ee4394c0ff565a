#include "Play/GameTablesPlay/TableBoard.h"

#include "Board/Basics/Alerts.h"
#include "Board/Basics/Blink.h"
#include "Board/GameAssets/AssetBoss.h"
#include "Board/GameAssets/Sounds.h"
#include "Board/GamePopUp/ErrorPop.h"
#include "Board/GameScreen.h"
#include "Engine/Display/ImageButton.h"
#include "Engine/Display/Quad.h"
#include "Rules/Seat/Winning.h"

#include <algorithm>
#include <stdexcept>

namespace dudedi {
namespace {

constexpr Color BACKGROUND_COLOR = 0x111111;
constexpr float CENTER_TABLE_Y = 330;
constexpr Point WIN_NOW_FLAG_POSITION{265, 500};
constexpr double WIN_NOW_FLAG_FADE_SECONDS = 2;
constexpr Rect HELP_BUTTON_BOX{420, 355, 36, 36};
constexpr float RIDER_INTERVAL_X = 80;

/// Tweens a picture that is only there to be seen, then takes it away.
void showBriefly(Node& picture, Tween tween) {
    tween.onComplete = [&picture, then = std::move(tween.onComplete)] {
        picture.dispose();
        if (then) {
            then();
        }
    };
    picture.setTouchable(false);
    picture.tween(std::move(tween));
}

} // namespace

TableBoard::TableBoard(float popUpY)
    : popUpY(popUpY), seatLayer(addBackground().add<Node>()),
      qdCenterTable(addAt<CenterTableRegion>({0, CENTER_TABLE_Y})),
      pCenterCard(addAt<CenterCardPile>(PILE_POSITION)) {
    on<SelectionRefused>([this](const SelectionRefused& refusal) { showError(refusal.reason); });
}

Node& TableBoard::addBackground() {
    Node& background = add<Quad>(GameScreen::SIZE, BACKGROUND_COLOR);
    background.setOpaque(true);
    return background;
}

PlayerZKNew& TableBoard::addSeat(Seat seat, SeatPlace place, int seatNumber, bool isTutorial) {
    return *arrPlayers.emplace_back(
        &seatLayer.add<PlayerZKNew>(std::move(seat), place, seatNumber, isTutorial));
}

void TableBoard::removeSeats() {
    arrPlayers.clear();
    seatLayer.disposeChildren();
}

PlayerZKNew& TableBoard::player(std::string_view label) const {
    const auto found = std::ranges::find(arrPlayers, label, &PlayerZKNew::label);
    if (found == arrPlayers.end()) {
        throw std::out_of_range("No seat " + std::string(label));
    }
    return **found;
}

DecisionPopUp* TableBoard::findPopUp() const {
    for (const auto& child : children()) {
        if (auto* popUp = dynamic_cast<DecisionPopUp*>(child.get())) {
            return popUp;
        }
    }
    return nullptr;
}

void TableBoard::showError(std::string_view message) {
    add<ErrorPop>(message);
}

Node& TableBoard::showPlayedCards(Card main, const std::vector<Card>& riders, Point position,
                                  const CardShowing& showing, std::function<void()> onFaded) {
    Point riderEnd = position;
    for (const Card rider : riders) {
        riderEnd.x += RIDER_INTERVAL_X;
        showBriefly(addAt<CardUI>(position, rider),
                    {.seconds = showing.seconds, .transition = showing.slide, .position = riderEnd});
    }
    Node& mainCard = addAt<CardUI>(position, main);
    showBriefly(mainCard, {.seconds = showing.seconds,
                           .transition = showing.fade,
                           .alpha = showing.endAlpha,
                           .onComplete = std::move(onFaded)});
    return mainCard;
}

void TableBoard::showDiscardFlight(const PlayerZKNew& discarder, std::function<void()> onLanded) {
    Sounds::playRecycle();
    const Point hand = discarder.position() + discarder.objPlayerHandCardGroupNew.position();
    showBriefly(addAt<Image>(hand, AssetBoss::picture("card-cover")),
                {.seconds = GameLogicZK::TIME_DISCARD_CARD,
                 .position = PILE_POSITION,
                 .onComplete = std::move(onLanded)});
}

void TableBoard::addWinNowFlag(std::function<void()> onCanWinNow) {
    iconCanWinNow =
        addAt<ImageButton>(WIN_NOW_FLAG_POSITION, AssetBoss::picture("iconflag"), std::move(onCanWinNow));
    iconCanWinNow->setVisible(false);
    startBlink(*iconCanWinNow, 0, WIN_NOW_FLAG_FADE_SECONDS);
}

void TableBoard::refreshWinNowFlag(int goalSets) {
    if (iconCanWinNow) { // gone with the table, once the game is won
        iconCanWinNow->setVisible(canWinByRearranging(localPlayer().seat.table, goalSets));
    }
}

void TableBoard::offerWinNow(std::function<void()> onWinNow) {
    showConfirmation(*this,
                     {"Mission Complete!",
                      "You can win now. Your table has already contained enough cards to win.\n\n"
                      "Tap 'Win Now' to win.\nTap 'Later' to continue playing.",
                      {"Win Now", "Later"}},
                     std::move(onWinNow));
}

void TableBoard::offerEndNow(std::function<void()> onConfirmEndNow) {
    showConfirmation(*this,
                     {"Cards Finish!",
                      "There is no more cards. The one with the most property sets would win.",
                      {"End Now", "Later"}},
                     std::move(onConfirmEndNow));
}

PlayerZKNew* TableBoard::findEndNowWinner() const {
    std::vector<const TableCards*> tables;
    for (const PlayerZKNew* each : arrPlayers) {
        tables.push_back(&each->seat.table);
    }
    const std::optional<std::size_t> winner = findEndOfDeckWinner(tables);
    return winner ? arrPlayers[*winner] : nullptr;
}

void TableBoard::addHelpButton(std::function<int()> getCardsLeft) {
    const auto explainPile = [this, getCardsLeft = std::move(getCardsLeft)] {
        showCallout(*this,
                    {"What is this?",
                     "This is the Center Card Pile.\n"
                     "Tap this to Start the game, During your turn, OR to discard selected cards.\n"
                     "The total number of cards now is " +
                         std::to_string(getCardsLeft()) + ".\nIt will be refreshed when it runs out."},
                    {pCenterCard.stageBounds()});
    };
    addAt<ImageButton>(HELP_BUTTON_BOX.origin(), AssetBoss::picture("iconhelp2"), HELP_BUTTON_BOX.size(),
                       explainPile);
}

} // namespace dudedi
