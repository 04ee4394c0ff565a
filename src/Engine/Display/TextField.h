#pragma once

#include "Engine/Display/Node.h"
#include "Engine/Display/TextLayout.h"
#include "Engine/Display/TextStyle.h"

#include <limits>
#include <optional>
#include <string>

namespace dudedi {

/// What a text field does with text that is too long for its box.
enum class TextFit { Wrap, Shrink };

/// Text in a box, wrapped at the box's width. It is laid out only when it is drawn.
class TextField : public Node {
public:
    TextField(Size size, std::string text, const TextStyle& style, TextFit fit = TextFit::Wrap);

    /// The room that a text needs when it is wrapped at `maxWidth`. The empty text is one line high.
    static Size measure(std::string_view text, const TextStyle& style,
                        float maxWidth = std::numeric_limits<float>::infinity());

    const std::string& text() const { return content; }
    const TextStyle& style() const { return look; }
    void setText(std::string text);
    void setStyle(const TextStyle& style);

    void draw(Painter& painter) override;

protected:
    void onResized() override { layout.reset(); }

private:
    void forgetLayout();

    std::string content;
    TextStyle look;
    TextFit fit;
    std::optional<TextLayout> layout;
};

} // namespace dudedi
