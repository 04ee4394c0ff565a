/*
 * Takes the front of the hand's own ranking of unwanted cards, removes those cards from the hand
 * and returns them.
 */
#include "Rules/Computer/Discard.h"

#include <algorithm>

namespace dudedi {

std::vector<Card> doAIDiscardCards(Hand& hand, int count) {
    std::vector<Card> dropped = hand.getArrUnwantedCardsSortByPriority();
    // Clamping turns a negative count into 0 and an excessive one into the hand size, so the
    // iterator stays in range as long as the ranking lists the whole hand.
    dropped.erase(dropped.begin() + std::clamp(count, 0, hand.getTotalCards()), dropped.end());
    hand.doRemoveCardsFromHand(dropped);
    return dropped;
}

} // namespace dudedi
