/*
 * Runs the real main loop against real time and SDL's event queue. Tests push events, some from a
 * second thread, and end the loop with a quit event or through the application. Frames are counted
 * by a node on the stage, and touches and keys by handlers on a quad.
 */
#include "Engine/MainLoop.h"

#include "Engine/Display/Quad.h"
#include "support/StageDriver.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <thread>

namespace dudedi {
namespace {

using testing::ElementsAre;

/// Stays on top of the stage and counts the frames.
struct FrameCounter : Node {
    void draw(Painter&) override { ++count; }
    int count = 0;
};

void push(SDL_Event event) {
    // SDL copies the event into its queue, so the address of the parameter is good enough.
    SDL_PushEvent(&event);
}

void pushButton(Uint32 type, Uint8 button, int x = 0) {
    push({.button = {.type = type, .button = button, .x = x}});
}

class MainLoopTest : public testing::Test, public StageDriver {
protected:
    void runFor(double seconds) {
        // The quit event comes from a delayed call on the stage's clock, so the loop itself has to
        // keep that clock going for run() to return.
        stage().delayCall(seconds, [] { push({.type = SDL_QUIT}); });
        MainLoop(Application::current()).run();
    }

    Quad& quad = stage().add<Quad>(Size{100, 100}, 0);
    FrameCounter& frames = stage().add<FrameCounter>();
};

TEST_F(MainLoopTest, DrawsOnceWhileNothingMoves) {
    InputQueue::wait(0);
    runFor(0.2);
    EXPECT_EQ(frames.count, 1);
}

TEST_F(MainLoopTest, AnimatesNoFasterThanTheScreenHoweverOftenInputWakesIt) {
    // Wakes the loop about once a millisecond. Leaving the test asks the thread to stop and joins
    // it.
    const std::jthread mouse([](const std::stop_token& stop) {
        for (; !stop.stop_requested(); SDL_Delay(1)) {
            push({.type = SDL_MOUSEMOTION});
        }
    });
    quad.tween({.seconds = 1, .alpha = 0, .isEndless = true});
    runFor(0.3);
    EXPECT_GT(frames.count, 1);
    // At most 60 frames a second, with two to spare for the start and the end: 0.3 seconds allow
    // 20.
    EXPECT_LE(frames.count, stage().clock().now() * 60 + 2);
}

TEST_F(MainLoopTest, ATweenStartedByATouchIsNotChargedWithTheSleepBeforeIt) {
    double touchedAt = 0;
    quad.onTouch(TouchPhase::Began, [&](const Touch&) {
        touchedAt = stage().clock().now();
        Application::current().exit();
    });
    MainLoop loop(Application::current());
    const std::jthread player([] {
        SDL_Delay(100);
        pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    });
    loop.run();
    // The loop sleeps for about 100 ms until the press. The clock must have caught up with that
    // before the handler runs, or a tween begun there would have the sleep counted as its own
    // time. The bound leaves 10 ms for inaccurate timers.
    EXPECT_GE(touchedAt, 0.09);
}

TEST_F(MainLoopTest, OnlyTheLeftButtonTouchesAndAHeldEscapeIsOneBackKey) {
    std::vector<float> touchedAt;
    std::vector<Key> keys;
    quad.on<Touch>([&](const Touch& touch) { touchedAt.push_back(touch.position.x); });
    quad.on<KeyDown>([&](const KeyDown& down) { keys.push_back(down.key); });
    stage().setFocus(&quad);
    // The x values number the events. The right button at 1 and the motion without a held button
    // at 5 must not arrive, which leaves 2, 3 and 4.
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2);
    push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 3}});
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 4);
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 5}});
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_a}) {
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
        // The repeat counts for Backspace, which may be held to erase, but not for Escape. The
        // letter gives no key at all.
        push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = key}}});
    }
    // The events are already queued, so the loop handles them before the quit event that is pushed
    // once it runs.
    runFor(0);
    EXPECT_THAT(touchedAt, ElementsAre(2, 3, 4));
    EXPECT_THAT(keys, ElementsAre(Key::Back, Key::Backspace, Key::Backspace));
}

} // namespace
} // namespace dudedi
