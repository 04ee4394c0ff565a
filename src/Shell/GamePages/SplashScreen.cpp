/*
 * Loads the pictures, sounds and fonts, then hands over to the welcome page. The steps form a
 * chain: being put on the stage starts the loading, a ratio of 1 starts the logo's fade, and the
 * end of the fade fires the request for the next screen. Each step starts the next, so one that
 * never finishes would leave the player on this screen.
 */
#include "Shell/GamePages/SplashScreen.h"

#include "Board/Basics/NavigationEvent.h"
#include "Board/Basics/TextStyles.h"
#include "Board/GameAssets/AssetBoss.h"
#include "Board/GameAssets/EmbeddedAssets.h"
#include "Engine/Display/Fonts.h"
#include "Engine/Display/Image.h"
#include "Shell/GamePages/AssetProgressBar.h"

namespace dudedi {
namespace {

constexpr float PB_X = 50;
constexpr float PB_Y = 500;
// Centred over the bar: the bar's middle is 50 + 540 / 2 = 320, and so is the logo's, 260 + 120 /
// 2. It ends at 420, leaving 80 above the bar.
constexpr Rect LOGO_AREA{260, PB_Y - 200, 120, 120};
constexpr double FADE_SECONDS = 2;

/// The fonts take no time to load and are needed at once, for the percentage.
void enqueueEmbeddedAssets(AssetManager& assets) {
    using namespace EmbeddedAssets;
    Fonts::current().addTrueType(GameLogicZK::GAME_FONT_ROBOTO, FontRoboto);
    Fonts::current().addTrueType(GameLogicZK::GAME_FONT_ROBOTOSLAB, FontRobotoSlab);
    assets.enqueueAtlas(outputpng, outputxml);
    for (const Resource& sound : {tada, move, hit, action, bomb, fail, next, correct, recycle}) {
        assets.enqueueSound(sound);
    }
}

} // namespace

SplashScreen::SplashScreen() {
    on<AddedToStage>([this](const AddedToStage&) { loadAllTexture(); });
}

void SplashScreen::loadAllTexture() {
    auto& bar = addAt<AssetProgressBar>({PB_X, PB_Y});
    // Creates the library anew, dropping one that was there before, so references to an earlier
    // one must not be kept.
    AssetManager& assets = AssetBoss::theAsset.emplace();
    enqueueEmbeddedAssets(assets);
    assets.loadQueue(*this, [this, &bar](double ratio) {
        bar.updateBarMove(ratio);
        // Exactly 1 is the signal that loading is done. The logo waits for it because its picture
        // comes from the library.
        if (ratio == 1) {
            fadeLogoIn();
        }
    });
}

void SplashScreen::fadeLogoIn() {
    auto& logo = addAt<Image>(LOGO_AREA.origin(), AssetBoss::picture("zkmini"), LOGO_AREA.size());
    logo.setAlpha(0);
    logo.tween({.seconds = FADE_SECONDS, .alpha = 1, .onComplete = [this] { fireMain(); }});
}

void SplashScreen::fireMain() {
    // The event has to go out first: once disposed, this node has no parents for it to rise
    // through.
    bubble(ChangeScreen{.id = ChangeScreen::Id::Main});
    dispose();
}

} // namespace dudedi
