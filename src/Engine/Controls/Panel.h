#pragma once

#include "Engine/Controls/ScrollContainer.h"
#include "Engine/Controls/Theme.h"
#include "Engine/Display/TextField.h"

#include <string>

namespace dudedi {

struct HeaderLook {
    Color band = Theme::SURFACE;
    TextStyle titleStyle = Theme::HEADER_TITLE;
};

/// A titled header over a scrolling body; no touch passes through it. The header's items stand from left
/// to right in the order in which they were added, and close ranks when one is hidden.
class Panel : public Node {
public:
    static constexpr float HEADER_HEIGHT = 100;

    /// `size` includes the header.
    Panel(Size size, std::string title, const HeaderLook& header = {}, Color bodyColor = Theme::BACKGROUND);

    template <class T, class... Args>
    T& addLeftItem(Args&&... args) {
        return leftItems.add<T>(std::forward<Args>(args)...);
    }

    template <class T, class... Args>
    T& addRightItem(Args&&... args) {
        return rightItems.add<T>(std::forward<Args>(args)...);
    }

    /// Lies beneath the header; add to its `content()`.
    ScrollContainer& body() { return bodyContainer; }

    void draw(Painter& painter) override;

private:
    void layOutHeader();
    void placeTitle(float roomLeft, float roomRight);

    Color bandColor;
    Color bodyColor;
    ScrollContainer& bodyContainer;
    TextField& titleField;
    Node& leftItems;
    Node& rightItems;
};

} // namespace dudedi
