#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ad_service.h"

namespace platform {

// Our stand-in for a mobile advertising service: it keeps a banner (a width, a position,
// shown or not) and interstitials that become ready some frames after a load and, once shown,
// cover the screen until touched or timed out. The window draws what it holds.
class SimulatedAds final : public AdService {
public:
    static constexpr int kBannerWidth = 320;
    static constexpr int kBannerHeight = 50;
    static constexpr int kReadyAfterFrames = 120;  // two seconds after a load
    static constexpr int kShowFrames = 300;        // an unanswered interstitial closes itself

    // `clock` gives the current frame; the service loads and times out by it.
    explicit SimulatedAds(std::function<std::uint64_t()> clock) : clock_(std::move(clock)) {}

    void initialise(const std::string& interstitialUnit) override;
    void addBanner(const std::string& bannerUnit, int sizeType, int x, int y) override;
    int bannerWidth() override { return banner_ ? kBannerWidth : 0; }
    void moveBanner(int x, int y) override;
    void removeBanner() override;
    void loadInterstitial() override;
    std::string interstitialStatus() override;
    void showInterstitial() override;

    // What the window draws.
    bool bannerShown() const { return banner_ && !(bannerX_ == -1 && bannerY_ == -1); }
    bool bannerExists() const { return banner_; }
    int bannerX() const { return bannerX_; }
    int bannerY() const { return bannerY_; }
    const std::string& bannerUnit() const { return bannerUnit_; }
    const std::string& interstitialUnit() const { return interstitialUnit_; }
    bool interstitialShowing() const;
    // A press while the interstitial covers the screen (as the last frame drew it) closes it
    // and goes no further.
    bool swallowPress();

    // The calls the game made, in order, e.g. "moveBanner 320 0", for tests: every call, up
    // to the latest kCallsKept to 2 * kCallsKept - 1 once there were more.
    static constexpr std::size_t kCallsKept = 256;
    const std::vector<std::string>& calls() const { return calls_; }

private:
    void log(std::string call);

    std::function<std::uint64_t()> clock_;
    std::string interstitialUnit_;
    std::string bannerUnit_;
    bool banner_ = false;
    int bannerX_ = -1;
    int bannerY_ = -1;
    bool loading_ = false;
    std::uint64_t loadedAt_ = 0;
    bool showing_ = false;
    std::uint64_t shownAt_ = 0;
    std::vector<std::string> calls_;
};

}  // namespace platform
