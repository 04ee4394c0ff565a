/*
 * Turns touches, keys and typed text into changes of an edited line or of the focus, and then
 * shows the outcome. `layOut` works out the text, its width, its scroll offset and the caret anew
 * from `line`, `focused` and `leftInset`, so a handler changes that state first and calls it
 * afterwards. Focus is asked of the stage, and `FocusChanged` brings the answer to `changeFocus`,
 * which also shows or hides the soft keyboard.
 */
#include "Engine/Controls/TextInput.h"

#include "Engine/Controls/Label.h"
#include "Engine/Controls/Shapes.h"
#include "Engine/Controls/Theme.h"
#include "Engine/Display/Quad.h"
#include "Engine/Display/Stage.h"

#include <algorithm>

namespace dudedi {
namespace {

constexpr float MARGIN = 6;
constexpr float PADDING = 22;
constexpr float RIM_WIDTH = 2;
constexpr float CARET_WIDTH = 3;
constexpr double BLINK_SECONDS = 0.5;

// Each call waits once, flips the caret and calls itself, so the blinking has no end of its own.
// The delay belongs to the caret, and stops with it.
void blink(Node& caret) {
    caret.delayCall(BLINK_SECONDS, [&caret] {
        caret.setVisible(!caret.isVisible());
        blink(caret);
    });
}

} // namespace

TextInput::TextInput(Size size, std::string text, const TextStyle& style, SoftKeyboard::Kind keyboard)
    : Node(size), line(std::move(text)), keyboard(keyboard), window(add<Node>()),
      field(window.add<TextField>(Size{}, "", style.aligned(Align::Left))) {
    window.setClipping(true);
    layOut();
    onTouch(TouchPhase::Ended, [this](const Touch& touch) { focusAt(touch.position); });
    on<FocusChanged>([this](const FocusChanged& focus) { changeFocus(focus.hasFocus); });
    on<KeyDown>([this](const KeyDown& down) { press(down.key); });
    on<TextTyped>([this](const TextTyped& typed) {
        line.type(typed.text);
        layOut();
    });
    // Only the input with the focus may hide the keyboard: another one may be using it.
    on<RemovedFromStage>([this](const RemovedFromStage&) {
        if (hasFocus()) {
            SoftKeyboard::hide();
        }
    });
}

void TextInput::setLeftInset(float inset) {
    leftInset = inset;
    layOut();
}

void TextInput::focusAt(Point stagePoint) {
    moveCaretNear(field.toLocal(stagePoint).x);
    if (hasFocus()) {
        // The player may have put the keyboard away, and wants it back.
        changeFocus(true);
    }
    Stage::current().setFocus(this);
}

// Walks back from the end until `x` lies right of the middle of the character just passed, then
// steps over it again. With characters that end at 10 and 20, 16 is beyond the middle at 15 and
// puts the caret after the second; 14 puts it after the first.
void TextInput::moveCaretNear(float x) {
    line.press(Key::End);
    while (!line.beforeCaret().empty()) {
        const float characterRight = widthOf(line.beforeCaret());
        line.press(Key::Left);
        if (x > (widthOf(line.beforeCaret()) + characterRight) / 2) {
            line.press(Key::Right);
            return;
        }
    }
}

void TextInput::changeFocus(bool isFocused) {
    focused = isFocused;
    if (focused) {
        SoftKeyboard::show(keyboard);
    } else {
        SoftKeyboard::hide();
    }
    layOut();
    invalidate();
}

void TextInput::press(Key key) {
    if (key == Key::Enter) {
        Stage::current().setFocus(nullptr);
    } else {
        line.press(key);
        layOut();
    }
}

void TextInput::layOut() {
    const float room = size().width - 2 * PADDING - leftInset;
    window.setPosition({PADDING + leftInset, 0});
    window.setSize({room, size().height});

    // Without the focus the caret counts as 0, which scrolls a long text back to its start.
    const float caretX = focused ? widthOf(line.beforeCaret()) : 0;
    field.setText(line.text());
    field.setSize({widthOf(line.text()) + CARET_WIDTH, size().height});
    // Stays 0 while the caret fits, then moves the text left just far enough. In a room of 100, a
    // caret at 120 gives 100 - 3 - 120 = -23.
    field.setPosition({std::min(0.0F, room - CARET_WIDTH - caretX), 0});
    placeCaret(caretX);
}

// A new caret starts its blinking afresh, so it shows while the player types.
void TextInput::placeCaret(float x) {
    caret.dispose();
    if (focused) {
        const float height = field.style().size;
        caret = field.addAt<Quad>({x, (size().height - height) / 2}, Size{CARET_WIDTH, height}, Theme::GOLD);
        blink(*caret);
    }
}

float TextInput::widthOf(std::string_view part) const {
    return Label::sizeFor(part, field.style()).width;
}

void TextInput::draw(Painter& painter) {
    Shapes::fillOutlined(painter, Shapes::inset(bounds(), MARGIN), Theme::CORNER_RADIUS, Theme::WELL,
                         {focused ? Theme::GOLD : Theme::OUTLINE, RIM_WIDTH});
}

} // namespace dudedi
