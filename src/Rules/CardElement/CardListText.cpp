/*
 * Turns cards into one line of text and back, checking every name on the way in.
 */
#include "Rules/CardElement/CardListText.h"

#include "Rules/CardElement/CardSet.h"
#include "Rules/CardElement/SplitText.h"

namespace dudedi {

std::string writeCardList(const std::vector<Card>& cards) {
    return joinText(cards, CHAR_BLOCK_OR_CARD_SPLITTER, [](Card card) { return card->cardName; });
}

std::optional<std::vector<Card>> readCardList(std::string_view text) {
    std::vector<Card> cards;
    for (const std::string_view name : splitText(text, CHAR_BLOCK_OR_CARD_SPLITTER)) {
        const auto card = Card::parse(name);
        // Tested before adding, so a list as long as the deck passes and one card more rejects the
        // whole text.
        if (!card || cards.size() == CardSet::initTotalSize) {
            return std::nullopt;
        }
        cards.push_back(*card);
    }
    return cards;
}

} // namespace dudedi
