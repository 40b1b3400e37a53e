#pragma once
#include <algorithm>
#include <cstdint>

#include "core/world.h"
#include "fx/effect.h"

// After a minute without a touch or key the idle motion (the sign's chase, START's pulse, the
// curtains' sparkle) rests: it keeps the look it had and asks the window for no frame, until
// the next touch or key. The rules' own motion and what marks the game's events go on.

namespace fx {

inline constexpr std::uint64_t kRestFrames = 60ull * 60;  // a minute of frames

// The frame from which the idle motion rests: a minute of frames after the last touch or key,
// or, kept by the wall clock, the frame the program set; kNever while it moves.
inline std::uint64_t restFrame(const core::World& world) {
    using Clock = core::World::IdleRest::Clock;
    switch (world.rest.clock) {
        case Clock::Frames:
            return world.scene.lastInputFrame() + kRestFrames;
        case Clock::Wall:
            return world.rest.since.value_or(kNever);
        case Clock::None:
            break;
    }
    return kNever;
}

// The frame whose look the idle motion shows at `frame`.
inline std::uint64_t idleMotionFrame(const core::World& world, std::uint64_t frame) {
    return std::min(frame, restFrame(world));
}

// The idle motion's next beat after `frame`, kNever once it rests by then.
inline std::uint64_t nextIdleBeat(const core::World& world, std::uint64_t frame) {
    const std::uint64_t beat = nextBeat(frame);
    return beat <= restFrame(world) ? beat : kNever;
}

}  // namespace fx
