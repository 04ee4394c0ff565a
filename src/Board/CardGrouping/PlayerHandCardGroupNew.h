#pragma once

#include "Board/Basics/CardUI.h"
#include "Engine/Controls/ScrollContainer.h"
#include "Rules/Seat/Hand.h"

namespace dudedi {

/// The picture of a hand: face up and selectable for the local player, small card backs for the others.
class PlayerHandCardGroupNew : public ScrollContainer {
public:
    /// While set, no hand card can be selected: the turn must first be begun with a tap on the pile.
    static inline bool isTapCenterRequired = false;

    /// `hand` outlives the picture.
    PlayerHandCardGroupNew(Hand& hand, bool isMainPlayer);

    /// Draws the hand anew, which also empties its selection.
    void doRefreshCards();

private:
    void addCards();
    void addFaces();
    void addCovers();
    void onCardTapped(CardUI& view);

    Hand& hand;
    bool isMainPlayer;
};

namespace GameLogicZK {

inline void resetPlayerHandIsTapCenterRegional() {
    PlayerHandCardGroupNew::isTapCenterRequired = false;
}

} // namespace GameLogicZK
} // namespace dudedi
