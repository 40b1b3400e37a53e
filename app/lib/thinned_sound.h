#pragma once
#include <vector>

#include "platform/sound.h"

namespace app {

// The program's sound as a listener hears it at turbo: a sound played again within a short
// time of the screen's clock (70 ms) is dropped, since the game's frames then come faster than
// an ear tells apart. Without thinning (1x) every sound passes.
class ThinnedSound final : public platform::Sound {
public:
    static constexpr double kShortestGapSeconds = 0.07;

    explicit ThinnedSound(platform::Sound& sound) : sound_(sound) {}
    // The screen's clock now, in seconds, and whether the game runs faster than it shows.
    void setShownTime(double seconds, bool thinning) {
        now_ = seconds;
        thinning_ = thinning;
    }
    void play(int sound) override;

private:
    platform::Sound& sound_;
    double now_ = 0;
    bool thinning_ = false;
    std::vector<double> lastPlayed_;  // by sound id; negative: never
};

}  // namespace app
