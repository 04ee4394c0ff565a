/*
 * Stacks the items as rows in a scaled scroll content and keeps one row selected. Each row passes
 * its index to `trigger`, which reports the tap and then moves the selection if needed.
 */
#include "Engine/Controls/List.h"

namespace dudedi {
namespace {

constexpr float SCALE = 2;
constexpr RowLook ROW_LOOK{.iconSize = {32, 32}};

} // namespace

List::List(Size size, const std::vector<ListItem>& items, ListHandlers handlers)
    : ScrollContainer(size), handlers(std::move(handlers)) {
    content().setScale(SCALE);
    for (const ListItem& item : items) {
        const int index = static_cast<int>(rows.size());
        // The content is scaled by 2, so a list 600 wide needs rows of 300.
        ListRow& row = content().addAt<ListRow>({0, content().bounds().bottom()}, size.width / SCALE, item,
                                                ROW_LOOK, [this, index] { trigger(index); });
        row.setSelected(index == selected);
        rows.push_back(&row);
    }
}

void List::setIcon(int row, const Picture* icon) {
    rows.at(row)->setIcon(icon);
}

void List::trigger(int row) {
    if (handlers.onTriggered) {
        handlers.onTriggered(row);
    }
    // The handler may have disposed the list, so this is checked after it and before the rows are
    // touched.
    if (row == selected || isDisposed()) {
        return;
    }
    rows[selected]->setSelected(false);
    selected = row;
    rows[selected]->setSelected(true);
    if (handlers.onSelectionChanged) {
        handlers.onSelectionChanged(row);
    }
}

} // namespace dudedi
