/*
 * Builds the visible board that the game tables share and offers them its effects. Seats sit in a
 * layer of their own, while the strip, the pile, pop-ups and flying cards are children of the
 * board itself. The layer owns the seat nodes and `arrPlayers` only points to them, so the two
 * must be filled and emptied together. Effects run over time and report their end through
 * callbacks, which lets a table continue once a card has faded or landed.
 */
#include "Play/GameTablesPlay/TableBoard.h"

#include "Board/Basics/Alerts.h"
#include "Board/Basics/Blink.h"
#include "Board/Basics/NavigationEvent.h"
#include "Board/Basics/PictureButton.h"
#include "Board/Basics/ShowBriefly.h"
#include "Board/Basics/StageSize.h"
#include "Board/Basics/Timings.h"
#include "Board/GameAssets/AssetBoss.h"
#include "Board/GameAssets/Sounds.h"
#include "Board/GamePopUp/ErrorPop.h"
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

} // namespace

TableBoard::TableBoard(float popUpY)
    : popUpY(popUpY), seatLayer(add<Quad>(STAGE_SIZE, BACKGROUND_COLOR).add<Node>()),
      qdCenterTable(addAt<CenterTableRegion>({0, CENTER_TABLE_Y})),
      pCenterCard(addAt<CenterCardPile>(PILE_POSITION)) {
    on<SelectionRefused>([this](const SelectionRefused& refusal) { showError(refusal.reason); });
}

PlayerZKNew& TableBoard::addSeat(Seat seat, SeatPlace place, int seatNumber, bool isTutorial) {
    // `arrPlayers` stores the address of the new node, and the reference returned is to the node
    // itself, not to the list's entry, so it outlasts a growing list.
    return *arrPlayers.emplace_back(
        &seatLayer.add<PlayerZKNew>(std::move(seat), place, seatNumber, isTutorial));
}

void TableBoard::removeSeats() {
    // The pointers go first, so the list never refers to seats already disposed.
    arrPlayers.clear();
    seatLayer.disposeChildren();
}

// An unknown label throws instead of returning null, so callers may use the result unchecked.
PlayerZKNew& TableBoard::player(std::string_view label) const {
    const auto found = std::ranges::find(arrPlayers, label, &PlayerZKNew::label);
    if (found == arrPlayers.end()) {
        throw std::out_of_range("No seat " + std::string(label));
    }
    return **found;
}

// Looks only at direct children and returns the first match, or null when no decision is open.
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
    // Riders start under the main card and slide out to the right, 80 apart: with the main card at
    // x 100, they end at 180, 260 and so on. `onFaded` hangs on the main card alone, so it does
    // not run once per rider.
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
    // The hand group's position is relative to its seat, so the two are added to find where the
    // flight starts.
    const Point hand = discarder.position() + discarder.objPlayerHandCardGroupNew.position();
    showBriefly(addAt<Image>(hand, AssetBoss::picture("card-cover")),
                {.seconds = GameLogicZK::TIME_DISCARD_CARD,
                 .position = PILE_POSITION,
                 .onComplete = std::move(onLanded)});
}

void TableBoard::addWinNowFlag(std::function<void()> onCanWinNow) {
    iconCanWinNow =
        addAt<ImageButton>(WIN_NOW_FLAG_POSITION, AssetBoss::picture("iconflag"), std::move(onCanWinNow));
    // Blinking starts at once on the hidden flag, so `refreshWinNowFlag` need only switch its
    // visibility.
    iconCanWinNow->setVisible(false);
    startBlink(*iconCanWinNow, 0, WIN_NOW_FLAG_FADE_SECONDS);
}

void TableBoard::refreshWinNowFlag(int goalSets) {
    if (iconCanWinNow) { // gone with the table, once the game is won
        // The test asks whether the goal could be reached by moving cards already on the table,
        // not whether it has been reached.
        iconCanWinNow->setVisible(canWinByRearranging(localPlayer().seat.table, goalSets));
    }
}

void TableBoard::addHelpButton(std::function<int()> getCardsLeft) {
    // The count is fetched at each press, so the callout tells the number at that moment and not
    // the one when the button was made.
    const auto explainPile = [this, getCardsLeft = std::move(getCardsLeft)] {
        showCallout(*this,
                    {"What is this?",
                     "This is the Center Card Pile.\n"
                     "Tap this to Start the game, During your turn, OR to discard selected cards.\n"
                     "The total number of cards now is " +
                         std::to_string(getCardsLeft()) + ".\nIt will be refreshed when it runs out."},
                    {pCenterCard.stageBounds()});
    };
    addPictureButton(*this, HELP_BUTTON_BOX, "iconhelp2", explainPile);
}

} // namespace dudedi
