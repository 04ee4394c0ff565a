#pragma once

#include "Shell/admobKQZ/AdvertSettings.h"

/// The adverts: a banner for the whole run, and an interstitial that loads during a game and is shown on
/// the way home from its results. Without an advertising service nothing here does anything.
namespace dudedi::AdmobManagerDist {

/// Sets the service up and shows the banner. It may be tried again until it has once succeeded.
void initPlatform(const AdvertSettings& settings = AdvertSettings::ofThisBuild());

/// Starts to load an interstitial, if the service is set up.
void doInitInterstitial();
/// Shows the interstitial, if one has loaded.
void doShowInterstitial();

/// Ends the run: lets go of the service and the interstitial.
void close();

} // namespace dudedi::AdmobManagerDist
