#pragma once
#include <vector>

#include "core/sounds.h"

namespace art {

// The game's sounds, synthesized: mono samples from -1 to 1 at `rate` samples per second,
// peaking below full scale so that none clips, even a few at once through the mixer.
std::vector<float> synthesize(core::SoundId sound, int rate);

inline constexpr float kSoundPeak = 0.6f;

}  // namespace art
