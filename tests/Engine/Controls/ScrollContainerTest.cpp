/*
 * Checks how a container of 400 by 400 answers drags, flicks and the wheel, alone and nested. Most
 * tests fill it with a single button as large as the content, so a press that is not taken for
 * scrolling shows up as a tap.
 */
#include "Engine/Controls/ScrollContainer.h"

#include "Engine/Controls/Button.h"
#include "support/StageDriver.h"

#include <gtest/gtest.h>

namespace dudedi {
namespace {

struct Scrolling : testing::Test, StageDriver {
    /// Fills the container with one button that counts its taps.
    void fill(Size size) {
        container.content().disposeChildren();
        container.content().add<Button>(
            "", [this] { ++taps; }, ButtonOptions{.size = size});
    }

    /// Drags, and rests before lifting the finger.
    void pull(Point from, Point to) {
        press(from);
        move(to);
        // The rest leaves no speed for a glide, so the offset comes from the drag alone.
        wait(0.5);
        release();
    }

    ScrollContainer& container = stage().add<ScrollContainer>(Size{400, 400});
    int taps = 0;
};

TEST_F(Scrolling, ADragIsNeverATapUnlessTheContentFits) {
    const struct {
        const char* name;
        Size content;
        Point travel;
        Point offset;
        int taps;
    } cases[] = {
        {"only the overflowing axis", {400, 900}, {-40, -100}, {0, 100}, 0},
        {"sideways, to the end", {450, 400}, {-100, -40}, {50, 0}, 0},
        {"against the start", {400, 900}, {0, 100}, {0, 0}, 0},
        {"a shaky tap", {400, 900}, {3, -6}, {0, 0}, 1},
        {"content that fits", {400, 400}, {0, -100}, {0, 0}, 1},
    };
    // Content 450 wide overflows by 50, so a drag of 100 stops there. Moving by 3 and 6 still
    // counts as a tap, and so does a long drag when there is nothing to scroll.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fill(each.content);
        container.scrollTo({});
        taps = 0;

        pull({200, 200}, Point{200, 200} + each.travel);
        wait(1);
        EXPECT_EQ(container.scrollOffset(), each.offset);
        EXPECT_EQ(taps, each.taps);
    }
}

TEST_F(Scrolling, AFlickGlidesOnUntilItRestsOrIsCaught) {
    fill({400, 5000});
    drag({200, 350}, {200, 150});
    wait(3);
    // The finger covered only 200, so the rest of the way is the glide.
    EXPECT_GT(container.scrollOffset().y, 400);
    // A glide that has come to rest must leave nothing waiting on the clock.
    EXPECT_FALSE(stage().clock().secondsUntilDue());

    drag({200, 350}, {200, 150});
    wait(0.1);
    // This touch stops the glide and is used up by it, so the button stays untapped.
    tap({200, 200});
    const Point caughtAt = container.scrollOffset();
    wait(1);
    EXPECT_EQ(container.scrollOffset(), caughtAt);
    EXPECT_EQ(taps, 0);
}

TEST_F(Scrolling, RefilledContentKeepsItsPlaceAsFarAsItCan) {
    fill({900, 400});
    wheel({200, 200}, {0, -100});
    // Only the width overflows, so the upright wheel scrolls sideways, as far as 900 - 400 = 500.
    EXPECT_EQ(container.scrollOffset(), (Point{500, 0}));

    // Now only 600 - 400 = 200 can be scrolled, and the old offset is cut to that by the next
    // frame.
    fill({600, 400});
    wait(FRAME_SECONDS);
    EXPECT_EQ(container.scrollOffset(), (Point{200, 0}));
}

TEST_F(Scrolling, AnOuterContainerMovesOnlyWhenTheInnerOneCannot) {
    auto& inner = container.content().add<ScrollContainer>(Size{400, 800});
    inner.content().add<Node>(Size{400, 900});

    wheel({200, 200}, {0, -1});
    pull({200, 300}, {200, 100});
    // The inner container can move by 900 - 800 = 100. The drag goes further, but what is left
    // over is not handed to the outer one.
    EXPECT_EQ(inner.scrollOffset().y, 100);
    EXPECT_EQ(container.scrollOffset().y, 0);

    // The inner one is already at its end, so this new drag moves the outer one by its full 50.
    pull({200, 300}, {200, 250});
    EXPECT_EQ(container.scrollOffset().y, 50);
    wheel({200, 200}, {0, -1});
    EXPECT_GT(container.scrollOffset().y, 50);
}

} // namespace
} // namespace dudedi
