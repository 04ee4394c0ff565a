#pragma once

#include "Engine/Display/TextField.h"

#include <string>

namespace dudedi {

/// One line of text in a dark well, for a value that only the application changes. A long text shrinks.
class ReadOnlyTextInput : public Node {
public:
    ReadOnlyTextInput(Size size, std::string text, const TextStyle& style);

    const std::string& text() const { return field.text(); }
    void setText(std::string text) { field.setText(std::move(text)); }

    void draw(Painter& painter) override;

private:
    TextField& field;
};

} // namespace dudedi
