/*
 * Keeps the advert state for the whole program: whether set-up has succeeded, and at most one
 * interstitial. The calls build on each other, from initPlatform to loading to showing, and one
 * made too early does nothing.
 */
#include "Shell/admobKQZ/AdmobManagerDist.h"

#include "Engine/Platform/AdvertService.h"

#include <string>

namespace dudedi::AdmobManagerDist {
namespace {

constexpr std::string_view NETWORK = "admob";

bool isInited = false;
std::string FINAL_ADMOB_INTERSTITIAL_ID;
std::unique_ptr<InterstitialAdvert> interstitial;

} // namespace

void initPlatform(const AdvertSettings& settings) {
    AdvertService* service = AdvertService::current();
    if (!service || isInited || !service->isAvailable()) {
        return;
    }
    service->initialise(NETWORK);
    if (!service->supportsNetwork(NETWORK)) {
        return;
    }
    const AdvertUnits units = settings.unitsFor(service->isAndroid());
    // Copied into a string of its own, since units holds only views.
    FINAL_ADMOB_INTERSTITIAL_ID = units.interstitial;
    service->showBannerAds(units.banner);
    isInited = true;
}

void doInitInterstitial() {
    AdvertService* service = AdvertService::current();
    // isInited is set only after a service was found, so it is tested before service is used.
    if (!isInited || !service->supportsInterstitials()) {
        return;
    }
    // Later loads reuse the same object until close() drops it.
    if (!interstitial) {
        interstitial = service->createInterstitial(FINAL_ADMOB_INTERSTITIAL_ID);
    }
    interstitial->load();
}

void doShowInterstitial() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
    }
}

void close() {
    interstitial.reset();
    isInited = false;
}

} // namespace dudedi::AdmobManagerDist
