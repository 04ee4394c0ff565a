/*
 * Steps a stage's clock by hand, so tweens and delayed calls are checked at exact times without
 * real waiting. The time until something is due tells the loop what to do: zero asks for a frame
 * now, a positive number allows sleep, and no value means that nothing is pending.
 */
#include "Engine/Display/Stage.h"

#include <gtest/gtest.h>

namespace dudedi {
namespace {

class FrameClockTest : public testing::Test {
protected:
    Stage stage{{640, 960}};
    FrameClock& clock = stage.clock();
    Node& node = stage.add<Node>();
};

TEST_F(FrameClockTest, ATweenFollowsItsTransitionAndEndsExactlyOnItsGoal) {
    for (const auto& [transition, afterAQuarter] :
         {std::pair{Transition::Linear, 16.0F}, {Transition::EaseIn, 1.0F}, {Transition::EaseInOut, 4.0F}}) {
        int completions = 0;
        node.setPosition({});
        node.tween({.seconds = 2, .transition = transition, .position = Point{64, 0}, .onComplete = [&] {
                        ++completions;
                    }});
        // Half a second is a quarter of the way. Linear gives 64 * 0.25 = 16, EaseIn 64 * 0.25³ =
        // 1, and EaseInOut 64 * 4 * 0.25³ = 4.
        clock.advance(0.5);
        EXPECT_FLOAT_EQ(node.position().x, afterAQuarter);
        clock.advance(10);
        // The further step shows that the completion is not reported twice.
        clock.advance(10);
        EXPECT_EQ(node.position().x, 64);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(FrameClockTest, AnEndlessTweenRepeatsAndAsksForFramesOnlyWhileItShows) {
    node.tween({.seconds = 1, .alpha = 0, .isEndless = true});
    clock.advance(3.25);
    // After three full rounds the fourth is a quarter done, so the opacity is 1 - 0.25.
    EXPECT_FLOAT_EQ(node.alpha(), 0.75);
    EXPECT_EQ(clock.secondsUntilDue(), 0);
    node.setVisible(false);
    EXPECT_EQ(clock.secondsUntilDue(), std::nullopt);
}

TEST_F(FrameClockTest, ADelayedCallOutlivesTheTweensAndLetsTheLoopSleepUntilItIsDue) {
    int calls = 0;
    node.tween({.seconds = 1, .alpha = 0});
    // The inner call is added while the clock advances, so even with no delay it has to wait for
    // the next advance, for which a step of 0 is enough.
    node.delayCall(1, [&] { node.delayCall(0, [&] { ++calls; }); });
    node.removeTweens();
    stage.markDrawn();
    clock.advance(0.25);
    EXPECT_EQ(clock.secondsUntilDue(), 0.75);
    EXPECT_FALSE(stage.needsFrame());
    clock.advance(0.75);
    EXPECT_EQ(calls, 0) << "what is added during a frame starts with the next";
    clock.advance(0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clock.secondsUntilDue(), std::nullopt);
}

} // namespace
} // namespace dudedi
