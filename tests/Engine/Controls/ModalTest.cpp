/*
 * Checks what alerts and callouts let through, when they report and where they lie. The fixture's
 * screen notes each touch that reaches it in the same list as the labels reported by the boxes, so
 * one comparison shows both what was heard and in which order.
 */
#include "Engine/Controls/Alert.h"
#include "Engine/Controls/AlertBox.h"
#include "Engine/Controls/Callout.h"
#include "support/StageDriver.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using testing::ElementsAre;

struct Modals : testing::Test, StageDriver {
    Modals() {
        screen.on<Touch>([this](const Touch&) { heard.push_back("screen"); });
    }

    Rect box() const { return find<AlertBox>().stageBounds(); }

    Node& screen = stage().add<Node>(stage().size());
    std::vector<std::string> heard;
    AlertHandler note = [this](const std::string& label) { heard.push_back(label); };
    const AlertContent question{"Leave?", "The game will be lost.", {"OK", "CANCEL"}};
};

TEST_F(Modals, AnAlertBlocksTheScreenAndIsGoneWhenItReports) {
    // The box must be gone before the handler runs, because a handler may dispose the alert's
    // owner, as this one does.
    Alert::show(screen, question, 2, [this](const std::string& label) {
        EXPECT_FALSE(shows("Leave?"));
        note(label);
        screen.dispose();
    });

    // A tap beside the box neither reaches the screen nor closes the alert, since CANCEL can still
    // be tapped afterwards.
    tap({5, 5});
    tapText("CANCEL");
    EXPECT_THAT(heard, ElementsAre("CANCEL"));
}

TEST_F(Modals, TheyGoSilentlyWithTheirOwner) {
    Alert::show(screen, question, 2, note);
    Callout::show(screen, question, {.onClose = note});

    screen.dispose();
    EXPECT_THAT(texts(), ElementsAre());
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Modals, TrailingLineBreaksAddNoRoomAndAnEndlessMessageStaysOnTheStage) {
    Alert::show(screen, {"Note", "One\nTwo"}, 2);
    const Rect plain = box();
    Alert::show(screen, {"Note", "One\nTwo\n\n"}, 2);
    EXPECT_EQ(box(), plain);

    // So long a text without a space has no natural place to wrap, yet the box must stay within
    // the stage.
    Alert::show(screen, {"Error", std::string(5000, 'x'), {"OK"}}, 2);
    EXPECT_TRUE(stage().bounds().contains(box()));
}

TEST_F(Modals, TheTouchOutsideACalloutClosesItAndDoesNothingElse) {
    Callout::show(screen, question, {.origin = {300, 100, 40, 40}, .onClose = note});
    tapText("Leave?");
    EXPECT_TRUE(shows("Leave?"));
    // Closing by a touch outside reports an empty label. The touch itself stops there, or "screen"
    // would be in the list too.
    tap({5, 900});
    EXPECT_FALSE(shows("Leave?"));

    // With closing by touch switched off, the same tap leaves no trace and only the button
    // reports.
    Callout::show(screen, question, {.closesOnTouchOutside = false, .onClose = note});
    tap({5, 900});
    tapText("OK");
    EXPECT_THAT(heard, ElementsAre("", "OK"));
}

TEST_F(Modals, ACalloutLiesOnItsSideAndWhollyOnTheStage) {
    enum class Lies { Above, Below, Over };
    const struct {
        Rect origin;
        CalloutSide side;
        Lies lies;
    } cases[] = {
        {{300, 450, 40, 40}, CalloutSide::Above, Lies::Above},
        {{300, 450, 40, 40}, CalloutSide::Below, Lies::Below},
        {{0, 0, 20, 20}, CalloutSide::Any, Lies::Below},
        {{620, 940, 20, 20}, CalloutSide::Any, Lies::Above},
        {{0, 100, 20, 20}, CalloutSide::Above, Lies::Over},
        {{620, 800, 20, 20}, CalloutSide::Below, Lies::Over},
    };
    // With Any, the box goes below an origin in the top corner and above one in the bottom corner.
    // The last two cases ask for a side with too little room, so the box is kept on the stage and
    // overlaps the origin's height.
    for (const auto& [origin, side, lies] : cases) {
        SCOPED_TRACE(testing::Message() << "origin at " << origin.x << ", " << origin.y);
        Callout::show(screen, question, {.origin = origin, .side = side, .scale = 2});

        EXPECT_TRUE(stage().bounds().contains(box()));
        // Both checks compare for equality, so Over demands that the box is neither clear above
        // nor clear below.
        EXPECT_EQ(box().bottom() <= origin.y, lies == Lies::Above);
        EXPECT_EQ(box().y >= origin.bottom(), lies == Lies::Below);
    }
}

} // namespace
} // namespace dudedi
