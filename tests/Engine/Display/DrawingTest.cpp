/*
 * Draws small scenes and reads back pixels, the painted area or the number of draw calls. Expected
 * areas are in window pixels, which differ from stage units once the window has been resized. The
 * last test covers loading, where a broken resource has to surface as a fatal error that names it.
 */
#include "Engine/Display/Image.h"
#include "Engine/Display/Quad.h"
#include "support/StageDriver.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color BLUE = 0x0000FF;

struct DrawCounter : Node {
    void draw(Painter&) override { ++count; }
    int count = 0;
};

class Drawing : public testing::Test, public StageDriver {};

TEST_F(Drawing, ChildrenTakeOnPlaceScaleOpacityAndClipping) {
    Node& window = stage().addAt<Node>({100, 200}, Size{50, 40});
    window.setScale(2);
    window.setClipping(true);
    window.addAt<Quad>({10, 10}, Size{500, 500}, RED);
    // The window covers 100 to 200 by 200 to 280 after scaling. The quad starts at 100 + 10 * 2 =
    // 120 and 200 + 10 * 2 = 220 and is cut at the window's far edges, which leaves 80 by 60.
    EXPECT_EQ(paintedArea(), (Rect{120, 220, 80, 60}));

    window.add<Quad>(Size{50, 40}, BLUE).setAlpha(0.5);
    // Half of the blue over the red leaves about 0x80 in both channels.
    EXPECT_NEAR(pixel(150, 250) >> 16, 0x80, 2);
    EXPECT_NEAR(pixel(150, 250) & BLUE, 0x80, 2);
}

TEST_F(Drawing, AResizedWindowShowsAllOfTheStageBetweenBlackBars) {
    stage().addAt<Quad>({-100, -100}, Size{2000, 2000}, RED);
    draw();
    resize(1000, 480);
    EXPECT_EQ(paintedArea(), (Rect{340, 0, 320, 480}));
    EXPECT_EQ(pixel(339, 100), 0);
    resize(700, 1500);
    // The scale is 700 / 640, so the stage is 1050 pixels high between bars of 225. It ends at row
    // 1275, and row 1270 still shows it.
    EXPECT_EQ(pixel(699, 1270), RED);
}

TEST_F(Drawing, NothingIsDrawnUnderAnOpaquePageThatCoversTheStage) {
    auto& beneath = stage().add<DrawCounter>();
    auto& page = stage().add<Node>().add<Quad>(stage().size(), BLUE);
    auto& above = stage().add<DrawCounter>();
    draw();
    EXPECT_EQ(beneath.count, 0);
    EXPECT_EQ(above.count, 1);

    // An opacity below 1 on the parent, or a shift by one unit, lets something beneath show, so
    // both of these frames have to draw the lower node.
    page.parent()->setAlpha(0.9F);
    draw();
    page.parent()->setAlpha(1);
    page.setPosition({1, 0});
    draw();
    EXPECT_EQ(beneath.count, 2);
}

TEST_F(Drawing, AShrunkPictureIsAveragedNotSampled) {
    constexpr int SIDE = 64;
    std::vector<std::uint32_t> stripes;
    for (int i = 0; i < SIDE * SIDE; ++i) {
        // One column in four is white, so the average is 255 / 4, about 0x40. Picking single
        // columns instead would give pixels of pure black or white, far outside the tolerance.
        stripes.push_back(i % 4 == 0 ? 0xFFFFFFFF : 0xFF000000);
    }
    const Sheet sheet(Bitmap::fromPixels(stripes, SIDE));
    const Picture picture{"stripes", &sheet, {0, 0, SIDE, SIDE}};
    stage().add<Image>(picture, Size{13, 13});
    for (int x = 0; x < 13; ++x) {
        EXPECT_NEAR(pixel(x, 5) & BLUE, 0x40, 0x18) << x;
    }
}

TEST_F(Drawing, APartOfASheetKeepsEveryPixelAndShowsNoNeighbour) {
    constexpr Color OPAQUE = 0xFF000000;
    std::vector<Color> colors{1, 1, 1, 1, 1, //
                              2, 2, 3, 4, 4, //
                              5, 6, 6, 7, 8};
    for (Color& color : colors) {
        color |= OPAQUE;
    }
    const Sheet sheet(Bitmap::fromPixels(colors, 5));
    // The part takes columns 1 to 3 of rows 1 and 2, which hold 2 3 4 and 6 6 7. A 1, 5 or 8 in
    // the result would have leaked in from outside it.
    const Picture picture{"part", &sheet, {1, 1, 3, 2}};
    stage().add<Image>(picture, Size{3, 2});
    EXPECT_THAT((std::vector{pixel(0, 0), pixel(1, 0), pixel(2, 0), pixel(0, 1), pixel(1, 1), pixel(2, 1)}),
                testing::ElementsAre(2, 3, 4, 6, 6, 7));
}

TEST_F(Drawing, AResourceThatDoesNotLoadIsFatalAndNamed) {
    AssetManager assets;
    assets.enqueueAtlas({"cards", "not a PNG"}, {"layout", ""});
    // Loading only starts here. The error is thrown while frames run in wait(), and no progress
    // may be reported before it.
    assets.loadQueue(stage(), [](double) { ADD_FAILURE(); });
    EXPECT_THAT([this] { wait(1); },
                testing::ThrowsMessage<Failures::Fatal>(testing::StartsWith("cannot load cards: ")));
}

} // namespace
} // namespace dudedi
