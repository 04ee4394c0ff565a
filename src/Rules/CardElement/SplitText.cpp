#include "Rules/CardElement/SplitText.h"

#include <ranges>

namespace dudedi {

std::vector<std::string_view> splitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator)) {
        pieces.emplace_back(piece.begin(), piece.end());
    }
    return pieces;
}

} // namespace dudedi
