/*
 * Works out a row's height, text place and icon box once, when the row is made, then paints the
 * face, divider and selection marker from its current state. A later icon is fitted into the same
 * box, so the row keeps its height and its text stays put.
 */
#include "Engine/Controls/ListRow.h"

#include "Engine/Controls/Shapes.h"
#include "Engine/Display/TextField.h"

#include <algorithm>
#include <cmath>

namespace dudedi {
namespace {

constexpr float VERTICAL_PADDING = 9;
constexpr float ICON_GAP = 12;
constexpr float DIVIDER_HEIGHT = 1;
constexpr float MARKER_WIDTH = 3;

// The smaller ratio wins, so a picture keeps its proportions and neither side leaves the box: 52
// by 26 in a box of 26 by 26 is scaled by 0.5 to 26 by 13.
Size fittedInto(Size box, Size size) {
    return size * std::min(box.width / size.width, box.height / size.height);
}

} // namespace

ListRow::ListRow(float width, const ListItem& item, const RowLook& look, std::function<void()> onTriggered)
    : Pressable({}, std::move(onTriggered)) {
    const bool isIconLeft = look.iconSide == IconSide::Left;
    const float iconRoom = item.icon ? look.iconSize.width + ICON_GAP : 0;
    const float textWidth = width - 2 * SIDE_PADDING - iconRoom;
    const float textHeight = std::ceil(TextField::measure(item.text, look.labelStyle, textWidth).height);
    // The icon box counts even without an icon: text 20 high beside a box of 26 gives 26 + 18 =
    // 44.
    const float height = std::max(textHeight, look.iconSize.height) + 2 * VERTICAL_PADDING;
    setSize({width, height});

    const float iconX = isIconLeft ? SIDE_PADDING : width - SIDE_PADDING - look.iconSize.width;
    iconBox = Rect::at({iconX, (height - look.iconSize.height) / 2}, look.iconSize);
    addAt<TextField>({SIDE_PADDING + (isIconLeft ? iconRoom : 0), (height - textHeight) / 2},
                     Size{textWidth, textHeight}, item.text, look.labelStyle);
    // Comes after `iconBox` is set, because the icon is placed from it.
    setIcon(item.icon);
}

void ListRow::setSelected(bool isSelected) {
    selected = isSelected;
    invalidate();
}

void ListRow::setIcon(const Picture* picture) {
    icon.dispose();
    if (picture) {
        const Rect area = Shapes::centredOn(iconBox.centre(), fittedInto(iconBox.size(), picture->size));
        icon = addAt<Image>(area.origin(), *picture, area.size());
    }
}

void ListRow::draw(Painter& painter) {
    const auto [width, height] = size();
    const float faceHeight = height - DIVIDER_HEIGHT;
    const Color restingFace = selected ? Theme::RAISED_SURFACE : Theme::SURFACE;
    // A press hides the selected face, but the gold marker stays.
    painter.fillRect({0, 0, width, faceHeight}, isPressed() ? Theme::OUTLINE : restingFace);
    painter.fillRect({0, faceHeight, width, DIVIDER_HEIGHT}, Theme::BACKGROUND);
    if (selected) {
        painter.fillRect({0, 0, MARKER_WIDTH, faceHeight}, Theme::GOLD);
    }
}

} // namespace dudedi
