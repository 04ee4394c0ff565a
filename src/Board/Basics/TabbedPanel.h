#pragma once

#include "Board/Basics/MenuPanel.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace dudedi {

/// A menu panel that shows one page at a time under a tab bar, the first tab's at the start.
class TabbedPanel : public MenuPanel {
protected:
    struct Tab {
        std::string_view label;
        std::function<std::unique_ptr<Node>()> makePage;
    };

    using MenuPanel::MenuPanel;

    void addTabs(float barScale, std::vector<Tab> tabs);
    /// Replaces the page with a fresh one of the selected tab.
    void rebuildPage();

private:
    std::vector<Tab> tabs;
    int selectedTab = 0;
    Ref<Node> page;
};

} // namespace dudedi
