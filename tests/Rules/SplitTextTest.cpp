/*
 * Checks splitText and joinText as inverses over one table: n separators give n + 1 pieces, empty
 * ones included, so ",a" gives "" and "a", while empty text gives no pieces at all.
 */
#include "Rules/CardElement/SplitText.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

TEST(SplitText, KeepsEmptyPiecesAndJoinsBackToTheSameText) {
    const struct {
        std::string_view text;
        std::vector<std::string_view> pieces;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"ab,c", {"ab", "c"}},
        {",", {"", ""}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
    };
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(splitText(text, ','), pieces) << text;
        EXPECT_EQ(joinText(pieces, ','), text) << text;
    }
}

} // namespace
} // namespace dudedi
