#pragma once

#include "Engine/Display/Node.h"
#include "Rules/CardElement/CardPiles.h"

namespace dudedi {

/// The pile in the middle of a table: it owns the draw and discard piles, and shows a stack that gets
/// thinner with the draw pile. Every redraw takes the blinking arrow away.
class CenterCardPile : public Node {
public:
    CenterCardPile();

    /// To be called after every draw: refills the draw pile when it is low, and redraws the stack.
    void doUpdateCenterCardsLeft();
    /// Redraws the stack for a count that the host has reported; a negative count is a full deck.
    void doLANUpdateCenterCardsLeft(int cardsLeft);

    /// The arrow that tells the player to tap the pile.
    void showBlinking();
    void stopBlinking();

    CardPiles piles;

private:
    void drawStack(int cardsLeft, bool isRefilled);

    Ref<Node> arrowIndicator;
};

} // namespace dudedi
