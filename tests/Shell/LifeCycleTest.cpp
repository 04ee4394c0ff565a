/*
 * Checks the application from the splash screen to its exit, mostly through a Driver that moves
 * the clock itself. Loading comes first and shows a percentage, then the logo fades in over two
 * seconds, then the welcome page takes over. The fade doubles as a measure of time: the logo's
 * alpha tells how much of it the clock has counted. The last test runs the built program as a
 * separate process.
 */
#include "Engine/Display/Image.h"
#include "Rules/Settings/DataCenter.h"
#include "Shell/GamePages/AssetProgressBar.h"
#include "Shell/GamePages/Home.h"
#include "Shell/GamePages/SplashScreen.h"
#include "support/Driver.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

namespace dudedi {
namespace {

using testing::ElementsAre;

Image& waitForLogo(Driver& game) {
    game.waitUntil([&] { return game.showsPicture("zkmini"); });
    return game.find<Image>();
}

TEST(Splash, LoadsAcrossFramesThenFadesTheLogoInForTwoSeconds) {
    Driver game({.startAt = StartAt::Splash});
    EXPECT_THAT(game.texts(), ElementsAre("0%"));
    game.wait(Driver::FRAME_SECONDS);
    EXPECT_FALSE(game.shows("0%") || game.shows("100%") || game.showsPicture("zkmini"));

    const Image& logo = waitForLogo(game);
    EXPECT_THAT(game.texts(), ElementsAre("100%"));
    EXPECT_EQ(logo.stageBounds(), (Rect{260, 300, 120, 120}));
    game.pressBack();
    // 1.98 of 2 seconds gives alpha 0.99, and the back key pressed before has not cut the splash
    // short.
    game.wait(1.98);
    EXPECT_NEAR(logo.alpha(), 0.99, 0.001);
    EXPECT_THAT(game.texts(), ElementsAre("100%"));
    EXPECT_FALSE(Home::isAtWelcomePage);

    game.wait(0.02);
    EXPECT_TRUE(Home::isAtWelcomePage);
    EXPECT_TRUE(game.findAll<SplashScreen>().empty());
}

TEST(Splash, ThePercentageIsRoundedDown) {
    Driver game({.startAt = StartAt::Splash});
    // Rounding 0.999 to the nearest percent would announce 100% before loading is done.
    for (const auto& [ratio, text] : {std::pair{0.257, "25%"}, {0.999, "99%"}}) {
        game.find<AssetProgressBar>().updateBarMove(ratio);
        EXPECT_THAT(game.texts(), ElementsAre(text));
    }
}

TEST(LifeCycle, DeactivationHoldsTheClockUntilJustAfterTheActivation) {
    Driver game({.startAt = StartAt::Splash});
    const Image& logo = waitForLogo(game);
    // One of two seconds gives alpha 0.5. The brief activation and the ten seconds in the
    // background add nothing, nor does the first 0.0005 second afterwards; half a second more adds
    // 0.25.
    game.wait(1);
    game.deactivate();
    game.activate();
    game.deactivate();
    game.wait(10);
    EXPECT_FALSE(Application::current().needsFrame());
    EXPECT_EQ(Application::current().secondsUntilDue(), std::nullopt);

    game.activate();
    game.wait(0.0005);
    EXPECT_FLOAT_EQ(logo.alpha(), 0.5);
    game.wait(0.5);
    EXPECT_FLOAT_EQ(logo.alpha(), 0.75);
}

TEST(LifeCycle, InputStillArrivesAfterManyDeactivations) {
    Driver game;
    for (int times = 0; times < 5; ++times) {
        game.deactivate();
        game.activate();
    }
    SDL_Event closing{.type = SDL_QUIT};
    SDL_PushEvent(&closing);
    for (const InputEvent& event : InputQueue::wait(0)) {
        Application::current().handle(event);
    }
    EXPECT_TRUE(game.hasExited());
}

TEST(LifeCycle, EachBackKeyOnTheWelcomePageOffersToQuit) {
    Driver game;
    // Each press brings up its own dialog, so one remains after the answer No.
    game.pressBack();
    game.pressBack();
    game.tapText("No");
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Quit Game", "Are you sure to exit the game?"}));
    EXPECT_FALSE(game.hasExited());
    game.tapText("Yes");
    EXPECT_TRUE(game.hasExited());
}

TEST(LifeCycle, AChoiceIsOnDiskWhenItsFrameEndsAndSurvivesARestart) {
    Driver game;
    // Removed first, so that its existence afterwards proves a new write.
    std::filesystem::remove(game.store().file());
    DataCenter::setIsMute(true);
    game.wait(Driver::FRAME_SECONDS);
    EXPECT_TRUE(std::filesystem::exists(game.store().file()));
    game.restart();
    EXPECT_TRUE(DataCenter::getIsMute());
}

TEST(LifeCycle, WithoutADisplayTheProgramSaysSoAndFails) {
    // env -i leaves no display variable, 2>&1 brings error output into the pipe, and timeout ends
    // a program that hangs, with a status other than 1.
    FILE* program = popen("env -i timeout 10 '" DUDEDI_BINARY_DIR "/dudedi' 2>&1", "r");
    std::string output(1000, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), program));
    const int status = pclose(program);
    EXPECT_THAT(output, testing::MatchesRegex("dudedi: no display[^\n]*\n"));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

} // namespace
} // namespace dudedi
