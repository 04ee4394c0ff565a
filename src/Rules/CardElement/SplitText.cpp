/*
 * Cuts a text at each separator into views of the caller's characters, so the pieces are valid
 * only while that text lives.
 */
#include "Rules/CardElement/SplitText.h"

namespace dudedi {

std::vector<std::string_view> splitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) {
        return pieces;
    }
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        // The last piece is stored before this test, so "a," with a comma separator gives "a" and
        // then an empty piece.
        if (end == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(end + 1);
    }
}

} // namespace dudedi
