/*
 * Exercises the node tree through a small scene: how events travel, which node a touch or key
 * reaches, and what still runs after a node is disposed. Handlers append words to a shared log,
 * and most tests end by comparing that log with the exact sequence expected. An empty log
 * therefore proves that nothing was called.
 */
#include "Engine/Display/Failures.h"
#include "Engine/Display/ImageButton.h"
#include "support/StageDriver.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using testing::ElementsAre;

struct Ping {
    static constexpr std::string_view TYPE = "ping";
};

/// A screen that holds a panel that holds a button, all at the stage's corner.
class DisplayTree : public testing::Test, public StageDriver {
protected:
    // Returns a handler that fits an event, a tween's completion, a delayed call or the failure
    // hook, because it takes and ignores whatever arguments it is given. The entry is copied into
    // it, but the log is reached through this.
    auto note(std::string entry) {
        return [this, entry](auto&&...) { log.push_back(entry); };
    }

    // The phase serves as an index into the words, so their order has to match the order of the
    // enumerators; at() throws on a phase beyond the four.
    void notePhases(Node& node, const std::string& name) {
        node.on<Touch>([this, name](const Touch& touch) {
            constexpr std::array PHASES{" began", " moved", " ended", " cancelled"};
            log.push_back(name + PHASES.at(static_cast<std::size_t>(touch.phase)));
        });
    }

    // The log is destroyed before the StageDriver base. Emptying the stage here lets handlers that
    // run on removal still find a live log.
    void TearDown() override { stage().disposeChildren(); }

    std::vector<std::string> log;
    Node& screen = stage().add<Node>();
    Node& panel = screen.add<Node>(Size{200, 200});
    Node& button = panel.add<Node>(Size{50, 50});
};

TEST_F(DisplayTree, ASubtreeHearsOnceThatItComesAndGoes) {
    auto parent = std::make_unique<Node>();
    Node& child = parent->add<Node>();
    parent->on<AddedToStage>(note("parent added"));
    child.on<AddedToStage>(note("child added"));
    child.on<RemovedFromStage>(note("child removed"));
    Node& added = screen.adopt(std::move(parent));
    added.dispose();
    // A second disposal has to be harmless: it must not add another "child removed".
    added.dispose();
    EXPECT_THAT(log, ElementsAre("parent added", "child added", "child removed"));
}

TEST_F(DisplayTree, AnEventBubblesPastAHandlerThatThrowsOrDisposesItself) {
    Failures::setHook(note("failure"));
    button.on<Ping>([](const Ping&) { throw std::runtime_error("broken"); });
    // The panel's first handler disposes the panel, so its second one must stay silent, yet the
    // event still has to reach the screen above it.
    panel.on<Ping>([this](const Ping&) { panel.dispose(); });
    panel.on<Ping>(note("panel"));
    screen.on<Ping>(note("screen"));
    button.bubble(Ping{});
    EXPECT_THAT(log, ElementsAre("failure", "screen"));
}

TEST_F(DisplayTree, HitTestingRespectsScaleVisibilityTouchabilityAndClipping) {
    // The button spans 180 to 230 in a panel 200 wide, and the scale of 2 puts it at 360 to 460 on
    // the stage. So x 380 is panel x 190, inside, while x 440 is panel x 220, on the part that
    // hangs over the edge.
    button.setPosition({180, 0});
    panel.setScale(2);
    const Point inside{380, 50};
    const Point overhanging{440, 50};
    EXPECT_EQ(stage().hitTest(overhanging), &button);
    panel.setClipping(true);
    // With the overhang clipped away the hit falls through to the stage, since the screen was
    // added without a size of its own.
    EXPECT_EQ(stage().hitTest(overhanging), &stage());
    EXPECT_EQ(stage().hitTest(inside), &button);
    button.setVisible(false);
    EXPECT_EQ(stage().hitTest(inside), &panel);
    screen.setTouchable(false);
    EXPECT_EQ(stage().hitTest(inside), &stage());
}

TEST_F(DisplayTree, ATouchStaysWithItsNodeUnlessItIsClaimed) {
    notePhases(button, "button");
    press({10, 10});
    move({600, 900});
    release();
    press({10, 10});
    // Claiming cancels the touch for the button and hands it to the panel, so the release that
    // follows adds no "button ended".
    stage().claimTouch(panel);
    release();
    EXPECT_THAT(
        log, ElementsAre("button began", "button moved", "button ended", "button began", "button cancelled"));
}

TEST_F(DisplayTree, ATouchFollowsTheViewPortAndHitsNothingInTheLetterbox) {
    // The stage of 640 by 960 is halved to 320 by 480 and leaves bars of 290 pixels at the sides.
    // The panel reaches from x -100 to 100, so x -10 would lie on it but is in the bar and must
    // hit nothing.
    resize(900, 480);
    panel.setPosition({-100, 0});
    notePhases(panel, "panel");
    tap({-10, 100});
    EXPECT_THAT(log, ElementsAre());
    tap({99, 199});
    EXPECT_THAT(log, ElementsAre("panel began", "panel ended"));
}

TEST_F(DisplayTree, NothingOfASubtreeRunsOnceItsOwnHandlerOrTweenHasDisposedIt) {
    for (const bool byTween : {false, true}) {
        // The generations are the leaf itself, its parent and its grandparent, so the callback's
        // own node goes either directly or along with an ancestor.
        for (const std::size_t generation : {0, 1, 2}) {
            Node& leaf = screen.add<Node>().add<Node>().add<Node>(Size{50, 50});
            const Ref<Node> victim = *leaf.ancestry().at(generation);
            const auto disposeVictim = [&, victim](auto&&...) {
                victim.dispose();
                // These calls are made on a leaf that has just been disposed. Whatever they
                // schedule or send must come to nothing, even the event for the screen, which is
                // still alive.
                leaf.delayCall(0, note("scheduled afterwards"));
                leaf.add<Node>().delayCall(0, note("added afterwards"));
                leaf.bubble(Ping{});
            };
            leaf.onTouch(TouchPhase::Began, disposeVictim);
            leaf.tween({.seconds = 1, .alpha = 0, .onComplete = disposeVictim});
            leaf.on<Touch>(note("listener"));
            leaf.tween({.seconds = 1, .scale = 2, .onComplete = note("tween")});
            leaf.delayCall(1, note("delayed call"));
            screen.on<Ping>(note("event"));
            if (!byTween) {
                tap({10, 10});
            }
            // Two seconds outlast the tweens and the delayed call of one second. In the rounds
            // without a tap it is the end of the first tween that disposes the victim.
            wait(2);
            EXPECT_FALSE(victim);
        }
    }
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(DisplayTree, ADependantGoesWithItsOwnerAndMayDisposeThatOwnerAsItLeaves) {
    const Ref<Node> alert = stage().add<Node>();
    alert->disposeWith(button);
    // Disposing the panel takes the button, the button takes the alert, and the alert's handler
    // then disposes the screen, an ancestor of the panel whose disposal is still under way.
    alert->on<RemovedFromStage>([this](const RemovedFromStage&) { screen.dispose(); });
    panel.dispose();
    EXPECT_FALSE(alert);
    EXPECT_TRUE(stage().children().empty());
}

TEST_F(DisplayTree, KeysReachTheFocusUntilATouchBeginsElsewhere) {
    button.on<KeyDown>(note("key"));
    stage().setFocus(&button);
    // This tap lands on the button and leaves it the focus. The one at 100, 100 lands on the
    // panel, so the second key goes unheard and the log holds a single entry.
    tap({10, 10});
    key(Key::Left);
    tap({100, 100});
    key(Key::Left);
    EXPECT_THAT(log, ElementsAre("key"));
}

TEST_F(DisplayTree, APictureButtonIsTriggeredOnlyByALiftOnItWhileEnabled) {
    auto& play = stage().add<ImageButton>(picture("btn-play"), Size{100, 100}, note("triggered"));
    // The first drag begins on the button and lifts beside it, the second begins beside it and
    // lifts on it. Neither may trigger.
    drag({50, 50}, {150, 50});
    drag({150, 50}, {50, 50});
    play.setEnabled(false);
    tapPicture("btn-play");
    EXPECT_THAT(log, ElementsAre());
    play.setEnabled(true);
    tapPicture("btn-play");
    EXPECT_THAT(log, ElementsAre("triggered"));
}

} // namespace
} // namespace dudedi
