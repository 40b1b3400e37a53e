// At turbo a sound played again within 70 ms of the screen's clock is dropped; at 1x every
// sound passes.
#include "app/lib/thinned_sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/recording_sound.h"

namespace {

struct Play {
    double seconds;
    int sound;
};

std::vector<int> heard(bool thinning, const std::vector<Play>& plays) {
    platform::RecordingSound out;
    app::ThinnedSound thinned(out);
    for (const Play& p : plays) {
        thinned.setShownTime(p.seconds, thinning);
        thinned.play(p.sound);
    }
    return out.sounds();
}

TEST(ThinnedSound, DropsASoundAgainWithinTheGapOnlyAtTurbo) {
    // Four balls' dings in one shown frame, a win among them, and a ding 80 ms later.
    const std::vector<Play> plays{{1.0, 3}, {1.0, 3}, {1.0, 7}, {1.01, 3}, {1.08, 3}, {1.09, 7}};
    EXPECT_EQ(heard(false, plays), (std::vector<int>{3, 3, 7, 3, 3, 7}));
    EXPECT_EQ(heard(true, plays), (std::vector<int>{3, 7, 3, 7}));
}

TEST(ThinnedSound, ASoundDroppedDoesNotPutOffTheNext) {
    // Dings every 50 ms: heard at 0, 100 and 200 ms (the one at 150 is 50 after the one heard).
    std::vector<Play> plays;
    for (int i = 0; i <= 4; ++i) plays.push_back({i * 0.05, 3});
    EXPECT_EQ(heard(true, plays), (std::vector<int>{3, 3, 3}));
}

}  // namespace
