/*
 * Passes sounds on to the wrapped one, dropping repeats that come too soon while thinning is on.
 */
#include "app/lib/thinned_sound.h"

namespace app {

void ThinnedSound::play(int sound) {
    // A negative id cannot index the times, so it goes straight through.
    if (sound < 0) return sound_.play(sound);
    const auto id = static_cast<std::size_t>(sound);
    if (id >= lastPlayed_.size()) lastPlayed_.resize(id + 1, -1);
    double& last = lastPlayed_[id];
    if (thinning_ && last >= 0 && now_ - last < kShortestGapSeconds) return;
    // A dropped repeat does not move the time: with plays at 0, 0.05 and 0.08 s, the third is
    // heard.
    last = now_;
    sound_.play(sound);
}

}  // namespace app
