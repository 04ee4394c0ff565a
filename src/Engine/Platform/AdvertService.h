#pragma once

#include <memory>
#include <string_view>

namespace dudedi {

/// A full-screen advert, which is loaded ahead of the moment when it is wanted.
class InterstitialAdvert {
public:
    virtual ~InterstitialAdvert() = default;

    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

/// A device's advertising service. It draws its adverts itself, over the application's window.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    /// The device's service; none where adverts are not supported, as on a desktop.
    static AdvertService* current();
    /// A port that has a service names it here before the application starts.
    static void setCurrent(AdvertService* service);

    virtual bool isAndroid() const = 0;
    /// Whether the system services on which adverts depend are there at the moment.
    virtual bool isAvailable() const = 0;

    virtual void initialise(std::string_view network) = 0;
    virtual bool supportsNetwork(std::string_view network) const = 0;

    /// Loads a banner of adaptive size and shows it for good, centred at the bottom of the screen.
    virtual void showBannerAds(std::string_view unitId) = 0;

    virtual bool supportsInterstitials() const = 0;
    virtual std::unique_ptr<InterstitialAdvert> createInterstitial(std::string_view unitId) = 0;
};

} // namespace dudedi
