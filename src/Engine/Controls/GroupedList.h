#pragma once

#include "Engine/Controls/ListRow.h"
#include "Engine/Controls/ScrollContainer.h"

#include <functional>
#include <string>
#include <vector>

namespace dudedi {

struct ListGroup {
    std::string header; ///< empty for none
    std::vector<ListItem> items;
};

struct GroupedListOptions {
    float scale = 1; ///< enlarges the rows and headers, not the list itself
    RowLook rowLook;
    /// Hears every tap, which also selects its row. Without it the rows are not selectable.
    std::function<void(int group, int row)> onTriggered;
};

/// A scrolling list of rows under headers.
class GroupedList : public ScrollContainer {
public:
    /// `size` is the size on the screen, whatever the scale in `options`: do not scale the list again.
    GroupedList(Size size, const std::vector<ListGroup>& groups, GroupedListOptions options = {});

private:
    void addHeader(const std::string& text);
    void addRow(const ListItem& item, int group, int row);
    void select(const ListRow& chosen);

    float rowWidth() const { return size().width / options.scale; }
    Point end() const { return {0, content().bounds().bottom()}; }

    GroupedListOptions options;
    std::vector<ListRow*> rows;
};

} // namespace dudedi
