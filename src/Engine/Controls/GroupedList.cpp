/*
 * Stacks headers and rows in the scroll content, each at the current bottom, so the order of
 * adding is the order on the screen. The rows of all groups share one flat vector, which lets a
 * selection clear the other groups too.
 */
#include "Engine/Controls/GroupedList.h"

#include "Engine/Display/Quad.h"
#include "Engine/Display/TextField.h"

namespace dudedi {
namespace {

constexpr float HEADER_HEIGHT = 32;
constexpr TextStyle HEADER_STYLE{.size = 15, .color = Theme::GOLD, .align = Align::Left, .isBold = true};

} // namespace

GroupedList::GroupedList(Size size, const std::vector<ListGroup>& groups, GroupedListOptions options)
    : ScrollContainer(size), options(std::move(options)) {
    // The parameter has been moved from, so the body must read the member of the same name.
    content().setScale(this->options.scale);
    for (int group = 0; group < std::ssize(groups); ++group) {
        const auto& [header, items] = groups[group];
        if (!header.empty()) {
            addHeader(header);
        }
        for (int row = 0; row < std::ssize(items); ++row) {
            addRow(items[row], group, row);
        }
    }
}

void GroupedList::addHeader(const std::string& text) {
    Node& band = content().addAt<Quad>(end(), Size{rowWidth(), HEADER_HEIGHT}, Theme::BACKGROUND);
    const Size room{rowWidth() - 2 * ListRow::SIDE_PADDING, HEADER_HEIGHT};
    band.addAt<TextField>({ListRow::SIDE_PADDING, 0}, room, text, HEADER_STYLE, TextFit::Shrink);
}

void GroupedList::addRow(const ListItem& item, int group, int row) {
    std::function<void()> onTriggered;
    if (options.onTriggered) {
        // `place` is the index that the row is about to get in the flat vector. With groups of 3
        // and 2 rows, group 1, row 0 has place 3.
        onTriggered = [this, group, row, place = rows.size()] {
            // Selects first, so that the handler already finds the row marked.
            select(*rows[place]);
            options.onTriggered(group, row);
        };
    }
    rows.push_back(
        &content().addAt<ListRow>(end(), rowWidth(), item, options.rowLook, std::move(onTriggered)));
}

void GroupedList::select(const ListRow& chosen) {
    for (ListRow* row : rows) {
        row->setSelected(row == &chosen);
    }
}

} // namespace dudedi
