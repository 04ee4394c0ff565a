#pragma once

#include <string_view>

namespace dudedi {

/// The ids by which the ad network knows the places of our two adverts.
struct AdvertUnits {
    std::string_view banner;
    std::string_view interstitial;
};

/// The units of every platform: our own, and the network's samples for testing.
struct AdvertSettings {
    /// As src/CMakeLists.txt sets them.
    static AdvertSettings ofThisBuild();

    /// Every platform other than Android takes the units of iOS.
    AdvertUnits unitsFor(bool isAndroid) const;

    bool isTesting = false;
    AdvertUnits android;
    AdvertUnits androidTest;
    AdvertUnits ios;
    AdvertUnits iosTest;
};

} // namespace dudedi
