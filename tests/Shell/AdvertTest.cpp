/*
 * Drives the shell against a recording advert service and checks the order of the calls it
 * receives. The service must exist before the ShellDriver, whose welcome page already sets the
 * adverts up. From there, playing a game or opening a network room loads an interstitial, and
 * leaving the results page may show it. takeCalls parts one step from the next, since it returns
 * the notes and clears them.
 */
#include "Engine/Platform/AdvertService.h"
#include "Engine/Platform/NetworkInterfaces.h"
#include "Shell/ShellDriver.h"
#include "Shell/admobKQZ/AdmobManagerDist.h"
#include "support/NetworkTouches.h"

#include <gmock/gmock.h>

#include <utility>

namespace dudedi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// The device's service while it lives. It notes what it is asked to do.
class RecordingService : public AdvertService {
public:
    RecordingService() { setCurrent(this); }

    // Closes the manager while this service is still current, because interstitials made here keep
    // a reference to it.
    ~RecordingService() override {
        AdmobManagerDist::close();
        setCurrent(nullptr);
    }

    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    bool isAndroid() const override { return android; }
    bool isAvailable() const override { return available; }
    void initialise(std::string_view network) override { note("initialise ", network); }
    bool supportsNetwork(std::string_view) const override { return hasNetwork; }
    void showBannerAds(std::string_view unitId) override { note("banner ", unitId); }
    bool supportsInterstitials() const override { return hasInterstitials; }

    std::unique_ptr<InterstitialAdvert> createInterstitial(std::string_view unitId) override {
        note("create ", unitId);
        return std::make_unique<Interstitial>(*this);
    }

    // Tests flip these in mid-run. Interstitials read hasLoaded through their reference, so a
    // change also reaches one that was created earlier.
    bool android = true;
    bool available = true;
    bool hasNetwork = true;
    bool hasInterstitials = true;
    bool hasLoaded = true;

private:
    struct Interstitial : InterstitialAdvert {
        explicit Interstitial(RecordingService& service) : service(service) {}

        void load() override { service.note("load"); }
        bool isLoaded() const override { return service.hasLoaded; }
        void show() override { service.note("show"); }

        RecordingService& service;
    };

    void note(std::string call, std::string_view argument = {}) { calls.push_back(call.append(argument)); }

    std::vector<std::string> calls;
};

void playAndLeave(ShellDriver& driver) {
    driver.play();
    driver.leaveThroughSideMenu();
}

// Announces the end of the game as an event instead of playing it out, then goes home from the
// results page.
void playToTheEnd(ShellDriver& driver) {
    driver.play();
    driver.endGame(HasWinner{.the_player = richSeat("P1"), .me_player = "P1"});
    driver.tapPicture("home");
}

TEST(Adverts, TheInterstitialShowsOnlyWhenLoadedAndOnTheWayHomeFromTheResults) {
    RecordingService service;
    ShellDriver driver;
    EXPECT_THAT(service.takeCalls(), ElementsAre("initialise admob", StartsWith("banner")));

    playAndLeave(driver);
    driver.tapPicture("small-btn-tutorial");
    driver.tapText("OK");
    EXPECT_THAT(service.takeCalls(), ElementsAre(StartsWith("create"), "load"));

    playToTheEnd(driver);
    // There is no second "create": the interstitial from the first game is loaded again and then
    // shown.
    EXPECT_THAT(service.takeCalls(), ElementsAre("load", "show"));

    service.hasLoaded = false;
    playToTheEnd(driver);
    EXPECT_THAT(service.takeCalls(), ElementsAre("load"));

    service.hasInterstitials = false;
    playToTheEnd(driver);
    EXPECT_THAT(service.takeCalls(), IsEmpty());
}

TEST(Adverts, SetUpIsTriedAtEveryWelcomePageAndNothingLoadsBeforeIt) {
    RecordingService service;
    service.available = false;
    service.hasNetwork = false;
    ShellDriver driver;
    playToTheEnd(driver);
    EXPECT_THAT(service.takeCalls(), IsEmpty());

    // The network is still missing, so set-up stops after initialising and is tried again at the
    // next welcome page.
    service.available = true;
    playToTheEnd(driver);
    EXPECT_THAT(service.takeCalls(), ElementsAre("initialise admob"));

    service.hasNetwork = true;
    playToTheEnd(driver);
    // The game began before set-up was complete, so it neither created nor loaded an interstitial.
    EXPECT_THAT(service.takeCalls(), ElementsAre("initialise admob", StartsWith("banner")));
}

TEST(Adverts, AnInterstitialLoadsOnlyWhenANetworkRoomOpens) {
    RecordingService service;
    ShellDriver driver;
    // Discards the calls of the welcome page, so that the later lists hold what the room menu
    // causes.
    service.takeCalls();
    NetworkInterfaces::pinAddress("");
    createRoom(driver);
    NetworkInterfaces::pinAddress(std::nullopt);
    driver.tapText("OK");
    chooseInNetworkMenu(driver, "Cancel");
    EXPECT_THAT(service.takeCalls(), IsEmpty());

    chooseInNetworkMenu(driver, "Join Room");
    EXPECT_THAT(service.takeCalls(), ElementsAre(StartsWith("create"), "load"));
}

TEST(Adverts, UnitsFollowThePlatformAndTheTestSwitch) {
    AdvertSettings settings{.android = {"a1", "a2"},
                            .androidTest = {"at1", "at2"},
                            .ios = {"i1", "i2"},
                            .iosTest = {"it1", "it2"}};
    const std::tuple<bool, bool, std::string> cases[] = {
        {true, false, "a"}, {true, true, "at"}, {false, false, "i"}, {false, true, "it"}};
    for (const auto& [isAndroid, isTesting, units] : cases) {
        // The service of each row closes the manager when the row ends, so initPlatform starts
        // afresh. The first unit of a pair is the banner and the second the interstitial: Android
        // under test gives "banner at1" and "create at2".
        RecordingService service;
        service.android = isAndroid;
        settings.isTesting = isTesting;
        AdmobManagerDist::initPlatform(settings);
        AdmobManagerDist::doInitInterstitial();
        EXPECT_THAT(service.takeCalls(), ElementsAre("initialise admob", "banner " + units + "1",
                                                     "create " + units + "2", "load"));
    }
}

} // namespace
} // namespace dudedi
