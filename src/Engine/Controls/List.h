#pragma once

#include "Engine/Controls/ListRow.h"
#include "Engine/Controls/ScrollContainer.h"

#include <functional>
#include <vector>

namespace dudedi {

/// What a tap on a row reports, in this order.
struct ListHandlers {
    std::function<void(int row)> onTriggered;        ///< every tap, while the old selection still stands
    std::function<void(int row)> onSelectionChanged; ///< only a tap that selects another row
};

/// A menu of finger-sized rows of which one is selected, the first at the start. It needs no scaling.
class List : public ScrollContainer {
public:
    List(Size size, const std::vector<ListItem>& items, ListHandlers handlers);

    int selectedIndex() const { return selected; }
    void setIcon(int row, const Picture* icon);

private:
    void trigger(int row);

    ListHandlers handlers;
    std::vector<ListRow*> rows;
    int selected = 0;
};

} // namespace dudedi
