/*
 * Shows a card as a square image whose picture is found from the card's name, and halves its alpha
 * while it is dimmed.
 */
#include "Board/Basics/CardUI.h"

#include "Board/Basics/Timings.h"
#include "Board/GameAssets/AssetBoss.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace dudedi {

CardUI::CardUI(Card card, float size) : Image(pictureOf(card), {size, size}), card(card) {}

const Picture& CardUI::pictureOf(Card card) {
    // A name without an underscore stays whole: find gives npos, and npos + 1 wraps round to 0.
    std::string name(card->cardName.substr(card->cardName.find('_') + 1));
    // The letter is taken as unsigned because tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return AssetBoss::picture(name);
}

void CardUI::showDimmer() {
    dimmed = true;
    setAlpha(GameLogicZK::CARD_DIM_ALPHA);
}

void CardUI::showOriginal() {
    dimmed = false;
    setAlpha(1);
}

} // namespace dudedi
