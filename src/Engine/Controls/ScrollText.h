#pragma once

#include "Engine/Controls/ScrollContainer.h"
#include "Engine/Display/TextStyle.h"

#include <string>

namespace dudedi {

/// A long text, wrapped between margins, that scrolls up and down.
class ScrollText : public ScrollContainer {
public:
    ScrollText(Size size, std::string text, const TextStyle& style);
};

} // namespace dudedi
