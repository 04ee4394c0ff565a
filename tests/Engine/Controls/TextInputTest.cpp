/*
 * Checks line editing on its own, then the input on a stage, where the driver's taps, typed text
 * and keys reach it. Typing with no keyboard shown throws, which is how the tests tell that the
 * keyboard has gone.
 */
#include "Engine/Controls/TextInput.h"

#include "Engine/Display/Quad.h"
#include "support/StageDriver.h"

#include <gtest/gtest.h>

namespace dudedi {
namespace {

TEST(EditedLine, EditsWholeCharacters) {
    const struct {
        std::vector<Key> keys;
        std::string afterTypingX;
    } cases[] = {
        {{Key::Backspace}, "aéX"},
        {{Key::Left, Key::Left}, "aXé€"},
        {{Key::Home, Key::Right, Key::Delete}, "aX€"},
        {{Key::Home, Key::Left, Key::Backspace}, "Xaé€"},
        {{Key::Home, Key::End, Key::Right, Key::Delete}, "aé€X"},
    };
    for (const auto& [keys, afterTypingX] : cases) {
        // The characters take one, two and three bytes, so a step by bytes would split one. Home,
        // Right, Delete takes out the é whole, and X lands in its place: aX€.
        EditedLine line("aé€");
        for (const Key key : keys) {
            line.press(key);
        }
        line.type("X");
        EXPECT_EQ(line.text(), afterTypingX);
    }
}

struct Typing : testing::Test, StageDriver {
    TextInput& input = stage().add<TextInput>(Size{640, 100}, "10.0", TextStyle{.size = 60});
};

TEST_F(Typing, TextGoesInWhereTheInputWasTappedUntilItLosesTheFocus) {
    tap({600, 50});
    type(".7");
    // A tap near the left edge puts the caret in front of 10.0.7, so the 1 makes it 110.0.7.
    tap({10, 50});
    type("1");
    key(Key::Enter);
    EXPECT_ANY_THROW(type("?")) << "the keyboard is still shown";
    EXPECT_EQ(input.text(), "110.0.7");
    EXPECT_TRUE(shows("110.0.7"));
}

TEST_F(Typing, TheKeyboardGoesWithItsInput) {
    tap(input);
    input.dispose();
    EXPECT_ANY_THROW(type("?")) << "the keyboard is still shown";
}

TEST_F(Typing, TheCaretStaysInViewAndBlinksWithoutKeepingTheClockBusy) {
    tap(input);
    type(std::string(40, '8'));
    const Ref<Quad> caret = find<Quad>();
    EXPECT_TRUE(input.stageBounds().contains(caret->stageBounds()));
    // The next blink lies ahead instead of being due at once, so the loop can sleep between
    // blinks.
    EXPECT_GT(stage().clock().secondsUntilDue(), 0.1);
    EXPECT_TRUE(waitUntil([&] { return !caret->isVisible(); }, 1));

    tap({300, 500});
    EXPECT_FALSE(input.hasFocus());
    EXPECT_FALSE(stage().clock().secondsUntilDue());
}

} // namespace
} // namespace dudedi
