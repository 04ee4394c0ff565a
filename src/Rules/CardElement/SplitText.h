#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dudedi {

/// The pieces of `text` between separators, empty ones included. The empty text has no pieces.
std::vector<std::string_view> splitText(std::string_view text, char separator);

/// The reverse: the texts of `items`, with a separator between each two.
template <class Items, class TextOf = std::identity>
std::string joinText(const Items& items, char separator, TextOf textOf = {}) {
    std::string text;
    for (const auto& item : items) {
        text += textOf(item);
        text += separator;
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

} // namespace dudedi
