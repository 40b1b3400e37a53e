#pragma once
#include <cmath>

namespace platform {

inline constexpr int kFramesPerSecond = 60;

// A delay in seconds as a count of frames: rounded to the nearest frame, never below one,
// so 0.15 s is 9 frames and 0.08 s is 5.
constexpr int secondsToFrames(double seconds) {
    const double frames = seconds * kFramesPerSecond;
    const int rounded = static_cast<int>(frames + 0.5);
    return rounded < 1 ? 1 : rounded;
}

}  // namespace platform
