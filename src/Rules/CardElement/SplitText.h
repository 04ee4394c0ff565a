#pragma once

#include <string_view>
#include <vector>

namespace dudedi {

/// The pieces of `text` between separators, empty ones included. The empty text has no pieces.
std::vector<std::string_view> splitText(std::string_view text, char separator);

} // namespace dudedi
