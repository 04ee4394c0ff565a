#include "Engine/Display/TextField.h"

#include "Engine/Display/Fonts.h"
#include "Engine/Display/Painter.h"

namespace dudedi {
namespace {

float indent(Align align, float spare) {
    switch (align) {
    case Align::Centre: return spare / 2;
    case Align::Right: return spare;
    case Align::Left: break;
    }
    return 0;
}

float indent(VerticalAlign align, float spare) {
    return align == VerticalAlign::Centre ? spare / 2 : 0;
}

} // namespace

TextField::TextField(Size size, std::string text, const TextStyle& style, TextFit fit)
    : Node(size), content(std::move(text)), look(style), fit(fit) {}

Size TextField::measure(std::string_view text, const TextStyle& style, float maxWidth) {
    return TextLayout::wrapped(text, Fonts::current().find(style.font), style.size, maxWidth).size();
}

void TextField::setText(std::string text) {
    if (text != content) {
        content = std::move(text);
        forgetLayout();
    }
}

void TextField::setStyle(const TextStyle& style) {
    if (style != look) {
        look = style;
        forgetLayout();
    }
}

void TextField::forgetLayout() {
    layout.reset();
    invalidate();
}

void TextField::draw(Painter& painter) {
    Font& font = Fonts::current().find(look.font);
    if (!layout) {
        layout = fit == TextFit::Shrink ? TextLayout::shrunk(content, font, look.size, size())
                                        : TextLayout::wrapped(content, font, look.size, size().width);
    }
    const Pen pen{font, layout->fontSize, look.color, look.isBold};
    float top = indent(look.verticalAlign, size().height - layout->size().height);
    for (const TextLayout::Line& line : layout->lines) {
        const float left = indent(look.align, size().width - line.width);
        painter.drawLine(line.characters, {left, top, line.width, layout->lineHeight}, pen);
        top += layout->lineHeight;
    }
}

} // namespace dudedi
