/*
 * Supplies the shared parts of the pop-ups that ask the player something: a black panel of stage
 * width, header buttons with pictures, and cards and texts placed in the body. Subclasses take
 * card places from the grid helper.
 */
#include "Board/GamePopUp/DecisionPopUp.h"

#include "Board/Basics/StageSize.h"
#include "Board/GameAssets/AssetBoss.h"

namespace dudedi {
namespace {

constexpr Size POP_UP_SIZE{StageWidth, 640};
constexpr Color BODY_COLOR = 0x000000;
constexpr Size NO_CARD_ICON_SIZE{48, 48};
constexpr float GRID_LEFT = 20;

} // namespace

DecisionPopUp::DecisionPopUp(std::string title, const HeaderLook& header)
    : Panel(POP_UP_SIZE, std::move(title), header, BODY_COLOR) {}

void DecisionPopUp::addViewButton(float faintAlpha) {
    // Each tap flips between solid and faint, judged by the present alpha, so no separate state is
    // kept.
    addLeftItem<Button>(
        "View", [this, faintAlpha] { setAlpha(alpha() < 1 ? 1 : faintAlpha); }, withIcon("iconsearch"));
}

ButtonOptions DecisionPopUp::withIcon(std::string_view picture) {
    return {.icon = &AssetBoss::picture(picture)};
}

ButtonOptions DecisionPopUp::withNoCard() {
    return {.icon = &AssetBoss::picture("no"), .iconSize = NO_CARD_ICON_SIZE};
}

CardUI& DecisionPopUp::addCard(Card card, Point position) {
    return body().content().addAt<CardUI>(position, card);
}

TextField& DecisionPopUp::addText(Rect box, std::string text, const TextStyle& style) {
    return body().content().addAt<TextField>(box.origin(), box.size(), std::move(text), style,
                                             TextFit::Shrink);
}

Point DecisionPopUp::gridPlace(int slot, float top, float rowHeight) {
    // With 6 cards to a row, slot 8 is row 1, column 2. The row height can be chosen, but a column
    // is always one card wide.
    const int row = slot / MAX_CARD_PER_ROW;
    const int column = slot % MAX_CARD_PER_ROW;
    return {GRID_LEFT + column * CardUI::FULL_SIZE, top + row * rowHeight};
}

} // namespace dudedi
