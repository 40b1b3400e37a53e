#pragma once
#include <cstdint>

#include "core/world.h"
#include "platform/object.h"
#include "platform/scene.h"

// The cosmetic layer: objects that watch the record and the scene and draw motion over the
// game, from their own frame counters. They own no step of the game and no timer, take no
// press (their box is empty and they have no press handlers; a release reaches every object,
// and one of them listens), never use the game's random source and never touch a specified
// object: with or without them, the game does the same. With `World::reducedMotion` they keep
// still: what they mark, they mark at once and steadily.

namespace fx {

// Frames of the idle motion's beat: the sign's chase, START's pulse and the curtain's sparkle
// all step together, so a screen at rest is drawn twice a second and no more (each frame
// presented costs a software renderer a whole screen of pixels).
inline constexpr int kBeatFrames = 30;
inline constexpr std::uint64_t kNever = ~std::uint64_t{0};

class Effect : public platform::Object {
public:
    explicit Effect(core::World& world) : world_(world) {}
    bool cosmetic() const final { return true; }
    void onCreate() override { w = h = 0; }  // an empty box: no press ever reaches it

    // The first frame after `frame` whose drawing may differ from that of `frame`; the
    // window sleeps until then when the game itself is idle.
    virtual std::uint64_t nextChange(std::uint64_t frame) const = 0;

protected:
    std::uint64_t now() const { return world_.scene.frame(); }
    core::World& world_;
};

// The next beat after `frame`.
inline std::uint64_t nextBeat(std::uint64_t frame) {
    return (frame / kBeatFrames + 1) * kBeatFrames;
}

// The first frame after the scene's current one at which an effect may look different.
std::uint64_t nextChange(const platform::Scene& scene);

}  // namespace fx
