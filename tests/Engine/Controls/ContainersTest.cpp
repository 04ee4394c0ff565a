/*
 * Checks where containers place their children and which of them receives a touch. The tests build
 * the controls on the driver's stage, play touches and time, and compare the resulting bounds and
 * taps.
 */
#include "Engine/Controls/Button.h"
#include "Engine/Controls/Drawers.h"
#include "Engine/Controls/Label.h"
#include "Engine/Controls/Panel.h"
#include "Engine/Controls/ScreenNavigator.h"
#include "Engine/Controls/TiledRows.h"
#include "support/StageDriver.h"

#include <gtest/gtest.h>

namespace dudedi {
namespace {

struct Containers : testing::Test, StageDriver {};

struct ShowMenu {
    static constexpr std::string_view TYPE = "showMenu";
};

TEST_F(Containers, AHeaderKeepsItsTitleClearOfItsVisibleItems) {
    Panel& panel = stage().add<Panel>(Size{640, 640}, "A title that is far too long for its room");
    const Node& title = find<Label>();
    Node& no = panel.addLeftItem<Button>("NO", nullptr);
    const Node& view = panel.addLeftItem<Button>("View", nullptr);
    const Node& yes = panel.addRightItem<Button>("YES", nullptr);

    EXPECT_LT(no.stageBounds().right(), view.stageBounds().x);
    EXPECT_LT(view.stageBounds().right(), title.stageBounds().x);
    EXPECT_LT(title.stageBounds().right(), yes.stageBounds().x);
    EXPECT_LT(yes.stageBounds().right(), 640);

    const float firstPlace = no.stageBounds().x;
    // A hidden item gives up its room, so the next one moves into the first place.
    no.setVisible(false);
    EXPECT_EQ(view.stageBounds().x, firstPlace);
}

TEST_F(Containers, ATouchOnTheContentOnlyClosesAnOpenDrawer) {
    Drawers& drawers = stage().add<Drawers>(stage().size());
    drawers.rightDrawer().add<Label>("Menu");
    Node& screen =
        drawers.content().add<ScreenNavigator>().showScreen(std::make_unique<Node>(stage().size()));
    drawers.toggleOn<ShowMenu>(screen);
    int taps = 0;
    screen.onTouch(TouchPhase::Ended, [&](const Touch&) { ++taps; });

    // Opened again while it is closing, it must stay.
    for (int toggles = 0; toggles < 3; ++toggles) {
        // Three toggles open, close and open again, and at 0.1 seconds apart the last one comes
        // while the drawer is still moving.
        screen.emit(ShowMenu{});
        wait(0.1);
    }
    wait(1);
    tapText("Menu");
    EXPECT_TRUE(drawers.isOpen());

    // This lands on the content beside the open drawer. It closes the drawer, and the screen must
    // not count it.
    tap({10, 500});
    wait(1);
    EXPECT_FALSE(shows("Menu"));
    EXPECT_EQ(taps, 0);

    // With the drawer closed, the same screen receives touches again.
    tap({630, 500});
    EXPECT_EQ(taps, 1);
}

TEST_F(Containers, TiledRowsCentreAnItemThatIsScaledAfterwards) {
    auto& tiles = stage().add<TiledRows>(640, TileLayout{.columns = 4, .verticalGap = -50, .topMargin = -20});
    for (int count = 0; count < 6; ++count) {
        tiles.add<Node>(Size{50, 20}).setScale(2);
    }
    // Four columns in 640 make tiles 160 wide, and the heights expected fit square tiles. The
    // first centre is at 80 across and -20 + 80 = 60 down. The sixth item is second in the second
    // row, at 160 + 80 = 240 across and 60 + 160 - 50 = 170 down.
    EXPECT_EQ(tiles.children().front()->stageBounds().centre(), (Point{80, 60}));
    EXPECT_EQ(tiles.children().back()->stageBounds().centre(), (Point{240, 170}));
}

} // namespace
} // namespace dudedi
