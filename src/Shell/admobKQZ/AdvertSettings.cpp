/*
 * Gathers the advert ids of the build into one value and picks a platform's pair from it, where
 * isTesting puts the sample ids in place of our own.
 */
#include "Shell/admobKQZ/AdvertSettings.h"

namespace dudedi {

AdvertSettings AdvertSettings::ofThisBuild() {
    // Fixed at compile time, so other ids need a new build.
    return {
        .isTesting = ADVERTS_TESTING,
        .android = {ADMOB_ANDROID_BANNER_ID, ADMOB_ANDROID_INTERSTITIAL_ID},
        .androidTest = {ADMOB_ANDROID_TEST_BANNER_ID, ADMOB_ANDROID_TEST_INTERSTITIAL_ID},
        .ios = {ADMOB_IOS_BANNER_ID, ADMOB_IOS_INTERSTITIAL_ID},
        .iosTest = {ADMOB_IOS_TEST_BANNER_ID, ADMOB_IOS_TEST_INTERSTITIAL_ID},
    };
}

AdvertUnits AdvertSettings::unitsFor(bool isAndroid) const {
    if (isAndroid) {
        return isTesting ? androidTest : android;
    }
    return isTesting ? iosTest : ios;
}

} // namespace dudedi
