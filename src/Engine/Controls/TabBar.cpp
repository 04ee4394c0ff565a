/*
 * Splits a bar into equal tabs and keeps the index of the selected one. A tap carries its tab's
 * index to the bar, which moves the highlight and then reports the change. The bar paints the
 * track and a tab only its own face, so a tab at rest shows the bare track.
 */
#include "Engine/Controls/TabBar.h"

#include "Engine/Controls/Pressable.h"
#include "Engine/Controls/Shapes.h"
#include "Engine/Controls/Theme.h"
#include "Engine/Display/TextField.h"

namespace dudedi {
namespace {

constexpr float MARGIN = 4;
constexpr float TRACK_RADIUS = 8;
/// Between the track and the face of a tab.
constexpr float FACE_MARGIN = 2;
constexpr TextStyle LABEL{.size = 15, .color = Theme::CREAM, .isBold = true};

} // namespace

/// Takes touches over the bar's whole height, though its face is lower.
class TabBar::Tab : public Pressable {
public:
    Tab(Size size, const std::string& text, std::function<void()> onTriggered)
        : Pressable(size, std::move(onTriggered)), label(add<TextField>(size, text, LABEL, TextFit::Shrink)) {
    }

    void setSelected(bool isSelected) {
        selected = isSelected;
        label.setStyle(selected ? LABEL.colored(Theme::BACKGROUND) : LABEL);
    }

    void draw(Painter& painter) override {
        // Selection outranks a press: a selected tab stays gold under the finger.
        if (selected || isPressed()) {
            const Rect slot{0, MARGIN, size().width, size().height - 2 * MARGIN};
            // The radius shrinks by the same margin as the face, from 8 to 6, so its corners run
            // parallel to the track's.
            painter.fillRoundedRect(Shapes::inset(slot, FACE_MARGIN), TRACK_RADIUS - FACE_MARGIN,
                                    selected ? Theme::GOLD : Theme::OUTLINE);
        }
    }

private:
    TextField& label;
    bool selected = false;
};

TabBar::TabBar(const std::vector<std::string>& labels, std::function<void(int)> onChange)
    : Node(SIZE), onChange(std::move(onChange)) {
    // In a bar 308 wide, three tabs would be 100 wide each and stand at 4, 104 and 204.
    const Size tabSize{(SIZE.width - 2 * MARGIN) / labels.size(), SIZE.height};
    for (int index = 0; index < std::ssize(labels); ++index) {
        const Point place{MARGIN + tabSize.width * index, 0};
        Tab& tab = addAt<Tab>(place, tabSize, labels[index], [this, index] { select(index); });
        tab.setSelected(index == selected);
        // Kept in label order, so the index a tap brings also finds its tab here.
        tabs.push_back(&tab);
    }
}

void TabBar::select(int index) {
    if (index != selected) {
        // Must come before `selected` is overwritten, as nothing else remembers the old tab.
        tabs[selected]->setSelected(false);
        selected = index;
        tabs[selected]->setSelected(true);
        // Comes last, so the handler finds the bar already switched.
        onChange(index);
    }
}

void TabBar::draw(Painter& painter) {
    painter.fillRoundedRect(Shapes::inset(bounds(), MARGIN), TRACK_RADIUS, Theme::SURFACE);
}

} // namespace dudedi
