/*
 * Lays out a header band with items at both ends and a title between them, above a scroll
 * container that takes the remaining height. Both item groups call back into the same layout,
 * which lines up the items first because the title gets only the room they leave.
 */
#include "Engine/Controls/Panel.h"

#include "Engine/Controls/Label.h"
#include "Engine/Controls/WatchedGroup.h"
#include "Engine/Display/Painter.h"

#include <algorithm>

namespace dudedi {
namespace {

constexpr float GAP = 10;
constexpr float RULE_HEIGHT = 2;

/// Lines up the visible items from x 0 on, each after a gap, and gives the width that they take.
float lineUp(Node& items) {
    // Items 40 and 30 wide stand at 10 and 60, and the result is 90; hidden ones take neither
    // width nor gap.
    float right = 0;
    for (const auto& item : items.children()) {
        if (item->isVisible()) {
            const Size shown = item->boundsInParent().size();
            item->setPosition({right + GAP, (Panel::HEADER_HEIGHT - shown.height) / 2});
            right += GAP + shown.width;
        }
    }
    return right;
}

} // namespace

Panel::Panel(Size size, std::string title, const HeaderLook& header, Color bodyColor)
    : Node(size), bandColor(header.band), bodyColor(bodyColor),
      bodyContainer(
          addAt<ScrollContainer>({0, HEADER_HEIGHT}, Size{size.width, size.height - HEADER_HEIGHT})),
      titleField(add<Label>(std::move(title), header.titleStyle)),
      leftItems(add<WatchedGroup>([this] { layOutHeader(); })),
      rightItems(add<WatchedGroup>([this] { layOutHeader(); })) {
    // Places the title even if no item is ever added.
    layOutHeader();
}

void Panel::layOutHeader() {
    // In a panel 600 wide, items that take 90 start at 500, so the last one ends at 590, a gap
    // from the edge.
    const float rightStart = size().width - GAP - lineUp(rightItems);
    rightItems.setPosition({rightStart, 0});
    placeTitle(lineUp(leftItems) + GAP, rightStart);
}

// As near to the middle of the band as the room between the items allows.
void Panel::placeTitle(float roomLeft, float roomRight) {
    Size title = Label::sizeFor(titleField.text(), titleField.style());
    // Never negative, even when the items leave no room.
    title.width = std::min(title.width, std::max(0.0F, roomRight - roomLeft));
    const float centred = (size().width - title.width) / 2;
    titleField.setSize(title);
    // With room from 200 to 500 in a width of 600, a title 300 wide would be centred at 150, but
    // is pushed to 200.
    titleField.setPosition(
        {std::max(roomLeft, std::min(centred, roomRight - title.width)), (HEADER_HEIGHT - title.height) / 2});
}

void Panel::draw(Painter& painter) {
    const float width = size().width;
    painter.fillRect({0, 0, width, HEADER_HEIGHT - RULE_HEIGHT}, bandColor);
    painter.fillRect({0, HEADER_HEIGHT - RULE_HEIGHT, width, RULE_HEIGHT}, Theme::GOLD);
    painter.fillRect(bodyContainer.boundsInParent(), bodyColor);
}

} // namespace dudedi
