#include "platform/simulated_ads.h"

namespace platform {

void SimulatedAds::initialise(const std::string& interstitialUnit) {
    interstitialUnit_ = interstitialUnit;
    calls_.push_back("initialise " + interstitialUnit);
}

void SimulatedAds::addBanner(const std::string& bannerUnit, int sizeType, int x, int y) {
    banner_ = true;
    bannerUnit_ = bannerUnit;
    bannerX_ = x;
    bannerY_ = y;
    calls_.push_back("addBanner " + bannerUnit + " " + std::to_string(sizeType) + " " +
                     std::to_string(x) + " " + std::to_string(y));
}

void SimulatedAds::moveBanner(int x, int y) {
    bannerX_ = x;
    bannerY_ = y;
    calls_.push_back("moveBanner " + std::to_string(x) + " " + std::to_string(y));
}

void SimulatedAds::removeBanner() {
    banner_ = false;
    calls_.push_back("removeBanner");
}

void SimulatedAds::loadInterstitial() {
    loading_ = true;
    loadedAt_ = clock_();
    calls_.push_back("loadInterstitial");
}

std::string SimulatedAds::interstitialStatus() {
    calls_.push_back("interstitialStatus");
    if (!loading_) return "Not loaded";
    return clock_() >= loadedAt_ + kReadyAfterFrames ? "Ready" : "Loading";
}

void SimulatedAds::showInterstitial() {
    calls_.push_back("showInterstitial");
    if (!loading_ || clock_() < loadedAt_ + kReadyAfterFrames) return;
    loading_ = false;  // an interstitial is shown once
    showing_ = true;
    shownAt_ = clock_();
}

bool SimulatedAds::interstitialShowing() const {
    return showing_ && clock_() < shownAt_ + kShowFrames;
}

bool SimulatedAds::swallowPress() {
    if (!interstitialShowing()) return false;
    showing_ = false;
    return true;
}

}  // namespace platform
