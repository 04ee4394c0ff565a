#pragma once

#include "Board/Basics/MenuPanel.h"

#include <functional>

namespace dudedi {

/// The list of the four lessons and the two help pages, each with a tick once it is done.
class Tutorial : public MenuPanel {
public:
    /// The entries before these are the lessons, by their lesson index.
    static constexpr int NETWORK_HELP_ENTRY = 4;
    static constexpr int MORE_RULES_ENTRY = 5;

    explicit Tutorial(std::function<void(int entry)> onEntryTapped);

    /// Builds the list anew, with fresh ticks.
    void doRefreshList();

private:
    std::function<void(int)> onEntryTapped;
    Ref<Node> objGroupList;
};

} // namespace dudedi
