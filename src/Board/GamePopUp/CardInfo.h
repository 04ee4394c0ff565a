#pragma once

#include "Board/Basics/TabbedPanel.h"

namespace dudedi {

/// The card catalogue: every card of the deck, one kind to a tab. The game goes on beneath it.
class CardInfo : public TabbedPanel {
public:
    CardInfo();
};

} // namespace dudedi
