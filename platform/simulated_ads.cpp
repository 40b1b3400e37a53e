#include "platform/simulated_ads.h"

namespace platform {

void SimulatedAds::log(std::string call) {
    // The game runs for hours: only the latest calls are kept, so the log cannot grow.
    if (calls_.size() >= 2 * kCallsKept)
        calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(kCallsKept));
    calls_.push_back(std::move(call));
}

void SimulatedAds::initialise(const std::string& interstitialUnit) {
    interstitialUnit_ = interstitialUnit;
    log("initialise " + interstitialUnit);
}

void SimulatedAds::addBanner(const std::string& bannerUnit, int sizeType, int x, int y) {
    banner_ = true;
    bannerUnit_ = bannerUnit;
    bannerX_ = x;
    bannerY_ = y;
    log("addBanner " + bannerUnit + " " + std::to_string(sizeType) + " " + std::to_string(x) + " " +
        std::to_string(y));
}

void SimulatedAds::moveBanner(int x, int y) {
    bannerX_ = x;
    bannerY_ = y;
    log("moveBanner " + std::to_string(x) + " " + std::to_string(y));
}

void SimulatedAds::removeBanner() {
    banner_ = false;
    log("removeBanner");
}

void SimulatedAds::loadInterstitial() {
    loading_ = true;
    loadedAt_ = clock_();
    log("loadInterstitial");
}

std::string SimulatedAds::interstitialStatus() {
    log("interstitialStatus");
    if (!loading_) return "Not loaded";
    return clock_() >= loadedAt_ + kReadyAfterFrames ? "Ready" : "Loading";
}

void SimulatedAds::showInterstitial() {
    log("showInterstitial");
    if (!loading_ || clock_() < loadedAt_ + kReadyAfterFrames) return;
    loading_ = false;  // an interstitial is shown once
    showing_ = true;
    shownAt_ = clock_();
}

bool SimulatedAds::interstitialShowing() const {
    return showing_ && clock_() < shownAt_ + kShowFrames;
}

bool SimulatedAds::swallowPress() {
    // A press is taken at the start of a frame, before that frame is drawn: it answers the
    // picture on screen, drawn the frame before. So the frame the interstitial times out in
    // still takes the press made while its last picture showed.
    if (!showing_ || clock_() > shownAt_ + kShowFrames) return false;
    showing_ = false;
    return true;
}

}  // namespace platform
