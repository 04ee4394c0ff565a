/*
 * Keeps a list of tabs and shows the page of the selected one below a tab bar. A tap on the bar
 * records the index and rebuilds the page, so each page is made afresh when it is shown.
 */
#include "Board/Basics/TabbedPanel.h"

#include "Engine/Controls/TabBar.h"

#include <algorithm>

namespace dudedi {
namespace {

constexpr float PAGE_Y = 80;

} // namespace

void TabbedPanel::addTabs(float barScale, std::vector<Tab> newTabs) {
    tabs = std::move(newTabs);
    std::vector<std::string> labels(tabs.size());
    std::ranges::transform(tabs, labels.begin(), &Tab::label);

    Node& bar = body().content().add<TabBar>(labels, [this](int index) {
        selectedTab = index;
        rebuildPage();
    });
    bar.setScale(barScale);
    // Centres the scaled bar in the strip above the page: a bar 50 high at scale 1 gets y (80 -
    // 50) / 2 = 15.
    bar.setPosition({0, (PAGE_Y - bar.size().height * barScale) / 2});
    rebuildPage();
}

void TabbedPanel::rebuildPage() {
    page.dispose();
    // The selected index must lie within the tabs, so addTabs needs at least one.
    page = body().content().adopt(tabs[selectedTab].makePage());
    page->setPosition({0, PAGE_Y});
}

} // namespace dudedi
