/*
 * Checks what buttons, lists, tabs and radios report, and when. Handlers made by note write a name
 * and an index into heard, and the tests compare the whole sequence, so a report too many fails
 * just as a missing one does.
 */
#include "Engine/Controls/Button.h"
#include "Engine/Controls/GroupedList.h"
#include "Engine/Controls/List.h"
#include "Engine/Controls/Radio.h"
#include "Engine/Controls/TabBar.h"
#include "support/StageDriver.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using testing::ElementsAre;

struct TapControls : testing::Test, StageDriver {
    std::function<void(int)> note(std::string what) {
        return [this, what](int index) { heard.push_back(what + std::to_string(index)); };
    }

    std::vector<std::string> heard;
};

TEST_F(TapControls, AButtonIsTriggeredOnlyByAFingerThatLiftsOnIt) {
    int triggers = 0;
    stage().add<Button>("OK", [&] { ++triggers; });
    const Point edge{6, 30};
    // The colour of one pixel of the face tells the pressed look from the resting one.
    const Color restingFace = pixel(edge.x, edge.y);

    press(edge);
    EXPECT_NE(pixel(edge.x, edge.y), restingFace);
    move({300, 300});
    // Sliding off the button already restores its look, and lifting the finger there must not
    // trigger it.
    EXPECT_EQ(pixel(edge.x, edge.y), restingFace);
    release();
    EXPECT_EQ(triggers, 0);

    tap(edge);
    EXPECT_EQ(triggers, 1);
}

TEST_F(TapControls, AListReportsEveryTapBeforeAChangeOfSelection) {
    const std::vector<ListItem> items{{"Sound", &picture("iconsoundon")}, {"Info"}};
    List& list = stage().add<List>(Size{300, 960}, items, ListHandlers{note("tap "), note("select ")});

    tapText("Sound");
    tapText("Info");
    tapText("Info");
    // The first row starts out selected, so tapping it brings no "select 0". The second tap on
    // Info changes nothing either and is reported as a tap alone.
    EXPECT_THAT(heard, ElementsAre("tap 0", "tap 1", "select 1", "tap 1"));

    list.setIcon(0, &picture("iconsoundoff"));
    EXPECT_TRUE(showsPicture("iconsoundoff"));
    EXPECT_FALSE(showsPicture("iconsoundon"));
}

TEST_F(TapControls, AListThatItsTriggerDisposesReportsNothingMore) {
    // The tap handler removes the list in the middle of its report. The change of selection that
    // would follow for Home must then stay unsaid.
    const ListHandlers handlers{[this](int) { stage().disposeChildren(); }, note("select ")};
    stage().add<List>(Size{300, 960}, std::vector<ListItem>{{"Sound"}, {"Home"}}, handlers);

    tapText("Home");
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(TapControls, AScaledGroupedListKeepsItsSizeAndTellsWhichRowWasTapped) {
    const std::vector<ListGroup> groups{{"First", {{"a"}, {"b\nb\nb"}}}, {"Second", {{"c"}, {"d"}}}};
    // note makes a handler for the group, which is called at once with the row, so row 1 of group
    // 1 is heard as "1/1".
    const GroupedListOptions options{
        .scale = 2, .onTriggered = [this](int group, int row) { note(std::to_string(group) + "/")(row); }};
    GroupedList& list = stage().add<GroupedList>(Size{640, 400}, groups, options);
    const std::vector<ListRow*> rows = findAll<ListRow>();

    // The scale enlarges what is inside, while the list still fills just the 640 by 400 it was
    // given.
    EXPECT_EQ(list.stageBounds(), (Rect{0, 0, 640, 400}));
    EXPECT_EQ(rows[0]->stageBounds().width, 640);
    EXPECT_GT(rows[1]->size().height, rows[0]->size().height);

    // A group's heading is not a row, so this tap reports nothing.
    tapText("First");
    tapText("a");
    list.scrollTo(list.maxScrollOffset());
    tapText("d");
    EXPECT_THAT(heard, ElementsAre("0/0", "1/1"));
    // Scrolled to the end, the last row closes flush with the bottom of the list.
    EXPECT_FLOAT_EQ(rows.back()->stageBounds().bottom(), 400);
}

TEST_F(TapControls, TabsAndRadiosReportOnlyAChange) {
    stage().add<TabBar>(std::vector<std::string>{"CASH", "ACTION"}, note("tab "));
    // The group starts on index 1, so the tap on Hard is silent and only the first one on Easy is
    // heard. The tabs start on CASH, so its first tap is silent as well.
    const auto group = std::make_shared<ToggleGroup>(1, note("radio "));
    const Radio& easy = stage().addAt<Radio>({0, 100}, "Easy", group);
    const Radio& hard = stage().addAt<Radio>({200, 100}, "Hard", group);

    for (const char* text : {"CASH", "ACTION", "ACTION", "CASH", "Hard", "Easy", "Easy"}) {
        tapText(text);
    }
    EXPECT_THAT(heard, ElementsAre("tab 1", "tab 0", "radio 0"));
    EXPECT_TRUE(easy.isSelected());
    EXPECT_FALSE(hard.isSelected());
}

} // namespace
} // namespace dudedi
