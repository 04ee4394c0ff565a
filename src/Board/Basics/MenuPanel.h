#pragma once

#include "Board/Basics/PanelLook.h"
#include "Engine/Controls/Panel.h"

#include <functional>
#include <string>

namespace dudedi {

/// The frame of every panel that the welcome page or the side menu lays over a screen. It puts itself in
/// its place, and its header button disposes it.
class MenuPanel : public Panel {
protected:
    explicit MenuPanel(std::string title, Color bandColor = DataCenter::HEADER_BAND_COLOR);

    /// At the header's right.
    void addOkButton(std::function<void()> beforeClosing = {});
    /// At the header's left.
    void addBackButton(std::function<void()> beforeClosing);

private:
    std::function<void()> closingAfter(std::function<void()> beforeClosing);
};

} // namespace dudedi
