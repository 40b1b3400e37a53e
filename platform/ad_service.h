#pragma once
#include <string>

namespace platform {

// A mobile advertising service: one banner and full-screen interstitials.
// Positions and widths are in the display's pixels; (-1, -1) hides the banner.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void initialise(const std::string& interstitialUnit) = 0;
    virtual void addBanner(const std::string& bannerUnit, int sizeType, int x, int y) = 0;
    virtual int bannerWidth() = 0;
    virtual void moveBanner(int x, int y) = 0;
    virtual void removeBanner() = 0;
    virtual void loadInterstitial() = 0;
    // "Ready" when an interstitial can be shown.
    virtual std::string interstitialStatus() = 0;
    virtual void showInterstitial() = 0;
};

}  // namespace platform
