#pragma once

#include "Engine/Platform/Input.h"

#include <string>
#include <string_view>

namespace dudedi {

/// A line of UTF-8 text with a caret, which never stands inside a character.
class EditedLine {
public:
    /// The caret starts at the end.
    explicit EditedLine(std::string text);

    const std::string& text() const { return characters; }
    std::string_view beforeCaret() const { return std::string_view(characters).substr(0, caret); }

    void type(std::string_view typed);
    /// Keys other than the editing keys do nothing.
    void press(Key key);

private:
    std::size_t previousStop() const;
    std::size_t nextStop() const;
    void erase(std::size_t from, std::size_t to);

    std::string characters;
    std::size_t caret;
};

} // namespace dudedi
