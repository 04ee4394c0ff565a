/*
 * Sets up a titled panel at a fixed place on the stage and gives it header buttons that close it.
 * Both kinds of button get their handler from the same helper, so each runs the caller's step
 * first and disposes the panel last.
 */
#include "Board/Basics/MenuPanel.h"

#include "Board/Basics/StageSize.h"
#include "Engine/Controls/Button.h"

namespace dudedi {
namespace {

// It spans the stage's width from y 120 to 120 + 740 = 860.
constexpr Rect FRAME{0, 120, StageWidth, 740};
constexpr Color BODY_COLOR = 0x000000;
constexpr ButtonOptions HEADER_BUTTON{.size = Size{100, 80}, .labelStyle = DataCenter::getLabelFactory()};

} // namespace

MenuPanel::MenuPanel(std::string title, Color bandColor)
    : Panel(FRAME.size(), std::move(title), DataCenter::getHeaderFactory(bandColor), BODY_COLOR) {
    setPosition(FRAME.origin());
}

void MenuPanel::addOkButton(std::function<void()> beforeClosing) {
    addRightItem<Button>("OK", closingAfter(std::move(beforeClosing)), HEADER_BUTTON);
}

void MenuPanel::addBackButton(std::function<void()> beforeClosing) {
    addLeftItem<Button>("Back", closingAfter(std::move(beforeClosing)), HEADER_BUTTON);
}

std::function<void()> MenuPanel::closingAfter(std::function<void()> beforeClosing) {
    return [this, beforeClosing = std::move(beforeClosing)] {
        // Calling an empty std::function would throw, and addOkButton passes one by default.
        if (beforeClosing) {
            beforeClosing();
        }
        dispose();
    };
}

} // namespace dudedi
