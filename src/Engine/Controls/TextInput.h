#pragma once

#include "Engine/Controls/EditedLine.h"
#include "Engine/Display/TextField.h"
#include "Engine/Platform/SoftKeyboard.h"

#include <string>

namespace dudedi {

/// One editable line of text in a dark well, so its style wants a light colour. A tap gives it the focus;
/// Enter or a touch elsewhere takes it away. Listen for `FocusChanged` to hear of both.
class TextInput : public Node {
public:
    TextInput(Size size, std::string text, const TextStyle& style,
              SoftKeyboard::Kind keyboard = SoftKeyboard::Kind::Text);

    const std::string& text() const { return line.text(); }
    bool hasFocus() const { return focused; }
    /// Extra room left of the text.
    void setLeftInset(float inset);

    void draw(Painter& painter) override;

private:
    void focusAt(Point stagePoint);
    void moveCaretNear(float x);
    void changeFocus(bool isFocused);
    void press(Key key);
    void layOut();
    void placeCaret(float x);
    float widthOf(std::string_view part) const;

    EditedLine line;
    SoftKeyboard::Kind keyboard;
    Node& window; ///< clips a text that is longer than the input
    TextField& field;
    Ref<Node> caret; ///< exists only while the input has the focus
    float leftInset = 0;
    bool focused = false;
};

} // namespace dudedi
