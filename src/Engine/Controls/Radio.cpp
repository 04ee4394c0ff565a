/*
 * Draws radios whose selection is a single index in the group they share. A tap passes the radio's
 * own number to the group, which reports a change, and drawing compares the two numbers, so no
 * radio stores a selected flag that could disagree.
 */
#include "Engine/Controls/Radio.h"

#include "Engine/Controls/Label.h"
#include "Engine/Controls/Shapes.h"

#include <algorithm>

namespace dudedi {
namespace {

/// Radios with short labels are all this size, so that their rings line up in a column.
constexpr Size MIN_SIZE{120, 64};
constexpr Size RING{30, 30};
constexpr float RING_WIDTH = 2.5F;
constexpr Size DOT{16, 16};
constexpr float LABEL_X = 40;

// A label 60 wide needs 100 and gets the minimum of 120; one 100 wide gets 140.
Size sizeFor(const std::string& label, const TextStyle& style) {
    return {std::max(MIN_SIZE.width, LABEL_X + Label::sizeFor(label, style).width), MIN_SIZE.height};
}

} // namespace

ToggleGroup::ToggleGroup(int selectedIndex, std::function<void(int)> onChange)
    : selected(selectedIndex), onChange(std::move(onChange)) {}

void ToggleGroup::select(int index) {
    if (index != selected) {
        // Stored before the report, so a handler that asks the group finds the new index.
        selected = index;
        onChange(index);
    }
}

// The number is read through `this->group`, since the parameter of that name has already been
// moved from.
Radio::Radio(std::string label, std::shared_ptr<ToggleGroup> group, const TextStyle& labelStyle)
    : Pressable(sizeFor(label, labelStyle), [this] { choose(); }), group(std::move(group)),
      index(this->group->radioCount++) {
    Node& text = add<Label>(label, labelStyle);
    text.setPosition({LABEL_X, (size().height - text.size().height) / 2});
}

void Radio::choose() {
    invalidate();
    group->select(index);
}

void Radio::draw(Painter& painter) {
    const Point centre{RING.width / 2, size().height / 2};
    Shapes::fillOutlined(painter, Shapes::centredOn(centre, RING), RING.width / 2,
                         isPressed() ? Theme::OUTLINE : Theme::WELL,
                         {isSelected() ? Theme::GOLD : Theme::MIST, RING_WIDTH});
    if (isSelected()) {
        painter.fillRoundedRect(Shapes::centredOn(centre, DOT), DOT.width / 2, Theme::GOLD);
    }
}

} // namespace dudedi
