#pragma once

#include "Engine/Display/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace dudedi {

/// A row of tabs of which one is selected, the first at the start.
class TabBar : public Node {
public:
    /// Scaled by 2, the bar spans the stage.
    static constexpr Size SIZE{320, 40};

    /// `onChange` hears only a tap that selects another tab.
    TabBar(const std::vector<std::string>& labels, std::function<void(int index)> onChange);

    void draw(Painter& painter) override;

private:
    class Tab;

    void select(int index);

    std::function<void(int)> onChange;
    std::vector<Tab*> tabs;
    int selected = 0;
};

} // namespace dudedi
