#pragma once

#include "Board/CenterCardPile.h"
#include "Board/GamePopUp/DecisionPopUp.h"
#include "Board/GameRegion/CenterTableRegion.h"
#include "Board/PlayerZKNew.h"
#include "Engine/Display/Stage.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace dudedi {

/// How a played card is shown: it fades where it lies while its riders slide out from under it.
struct CardShowing {
    double seconds = 0;
    float endAlpha = 0.5F;
    Transition fade = Transition::EaseIn;
    Transition slide = Transition::EaseIn;
};

/// What every table has on it, and what it can show: the seats, the centre strip, the pile, played cards,
/// pop-ups and alerts. It has no rules of play.
class TableBoard : public Node {
public:
    static constexpr Point PILE_POSITION{270, 320};
    static constexpr float POPUP_Y = 220;

    /// The local seat first, then the others by their slots.
    const std::vector<PlayerZKNew*>& players() const { return arrPlayers; }
    PlayerZKNew& localPlayer() const { return *arrPlayers.at(0); }
    /// Throws when no seat has that label.
    PlayerZKNew& player(std::string_view label) const;
    CenterCardPile& centerPile() const { return pCenterCard; }

    bool isPopUpShown() const { return findPopUp() != nullptr; }

    /// A finger that is down is let go of: it must not go on to move the cards that the pop-up asks about.
    template <class Question, class... Args>
    void showPopUp(Args&&... args) {
        Stage::current().cancelTouch();
        addAt<Question>({0, popUpY}, std::forward<Args>(args)...);
    }

    void showError(std::string_view message);
    /// Gives the main card's picture; disposing it early means that `onFaded` is never called.
    Node& showPlayedCards(Card main, const std::vector<Card>& riders, Point position,
                          const CardShowing& showing, std::function<void()> onFaded);
    /// A card back flies from the player's hand to the pile.
    void showDiscardFlight(const PlayerZKNew& discarder, std::function<void()> onLanded);

protected:
    explicit TableBoard(float popUpY);

    PlayerZKNew& addSeat(Seat seat, SeatPlace place, int seatNumber, bool isTutorial);
    void removeSeats();
    /// Null while none is shown.
    DecisionPopUp* findPopUp() const;

    /// The flag is hidden until `refreshWinNowFlag` shows it.
    void addWinNowFlag(std::function<void()> onCanWinNow);
    /// Shows the flag while the local player could reach the goal by rearranging.
    void refreshWinNowFlag(int goalSets);

    void addHelpButton(std::function<int()> getCardsLeft);

    CenterTableRegion& centerStrip() const { return qdCenterTable; }

private:
    float popUpY;
    std::vector<PlayerZKNew*> arrPlayers;

    // From back to front.
    Node& seatLayer;
    CenterTableRegion& qdCenterTable;
    CenterCardPile& pCenterCard;
    Ref<Node> iconCanWinNow;
};

} // namespace dudedi
