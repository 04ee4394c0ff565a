/*
 * Feeds the font and atlas loaders real built layouts in which one number has been made absurd,
 * and expects each to be refused with a message that quotes the attribute and value. The font is
 * constructed directly and throws a runtime error. The atlas goes through the asset queue, which
 * turns the refusal into a fatal error naming the resource.
 */
#include "Engine/Display/AssetManager.h"
#include "Engine/Display/BitmapFont.h"
#include "support/BuiltAssets.h"
#include "support/StageDriver.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Insane {
    std::string attribute;
    std::string value;
};

/// Numbers that would be drawn as no size, an endless one, or one past what fits in pixels.
const Insane INSANE_FONT_NUMBERS[] = {
    {"size", "0"},        {"size", "nan"},    {"size", "inf"}, {"size", "1e30"}, {"lineHeight", "-1"},
    {"xadvance", "1e30"}, {"xoffset", "nan"}, {"width", "-3"}, {"x", "inf"},     {"amount", "1e30"},
};
const Insane INSANE_ATLAS_NUMBERS[] = {
    {"scale", "0"}, {"scale", "nan"}, {"scale", "1e-30"}, {"scale", "1e30"}, {"height", "1e30"},
};

/// The layout with the first value of the attribute replaced by the insane one.
std::string replaced(std::string_view layout, const Insane& insane) {
    std::string file(layout);
    // The leading space keeps a short name such as x from matching the tail of a longer one. With
    // size and 0, the first size="..." becomes size="0" and later ones stay as they are.
    const std::string key = " " + insane.attribute + "=\"";
    const std::size_t start = file.find(key);
    if (start == std::string::npos) {
        // Without this check a misspelt attribute would lead to a garbled layout instead of a
        // clear failure.
        throw std::invalid_argument("the layout has no " + insane.attribute);
    }
    const std::size_t valueStart = start + key.size();
    return file.replace(valueStart, file.find('"', valueStart) - valueStart, insane.value);
}

// The part of the message that is the same for every attribute; it stops before the allowed range,
// which differs.
std::string refusal(const Insane& insane) {
    return insane.attribute + " \"" + insane.value + "\" is not a number from ";
}

TEST(Layout, ABitmapFontRefusesNumbersThatCannotBeDrawn) {
    const Resource picture = builtAsset("fonttisa.png");
    const Resource layout = builtAsset("fonttisa.xml");
    // The untouched layout has to load first, or the refusals below would prove nothing about the
    // replaced number.
    EXPECT_NO_THROW(BitmapFont(picture.bytes, layout.bytes));
    for (const Insane& insane : INSANE_FONT_NUMBERS) {
        EXPECT_THAT([&] { BitmapFont(picture.bytes, replaced(layout.bytes, insane)); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(refusal(insane))));
    }
}

/// Loads the built atlas picture with `layout`.
void loadAtlas(const std::string& layout) {
    StageDriver driver;
    AssetManager assets;
    assets.enqueueAtlas(builtAsset("outputpng.png"), {"outputxml", layout});
    assets.loadQueue(driver.stage(), [](double) {});
    // The queue is worked off while frames run, so a bad layout throws from here and not from
    // loadQueue().
    driver.wait(1);
}

TEST(Layout, AnAtlasWithNumbersThatCannotBeDrawnIsFatalAtLoading) {
    const Resource layout = builtAsset("outputxml.xml");
    EXPECT_NO_THROW(loadAtlas(std::string(layout.bytes)));
    for (const Insane& insane : INSANE_ATLAS_NUMBERS) {
        EXPECT_THAT([&] { loadAtlas(replaced(layout.bytes, insane)); },
                    testing::ThrowsMessage<Failures::Fatal>(
                        AllOf(testing::StartsWith("cannot load outputxml: "), HasSubstr(refusal(insane)))));
    }
}

} // namespace
} // namespace dudedi
