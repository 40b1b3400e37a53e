#pragma once
#include "core/layout.h"
#include "fx/effect.h"
#include "fx/rest.h"

namespace fx {

// The KENO signs of the two screens: the ring their bulbs stand on.
inline constexpr core::layout::Rect kLobbySignBulbs{272, 24, 416, 106};
inline constexpr core::layout::Rect kGameSignBulbs{378, 66, 457, 38};
// The sign's glass, bulbs and word, covered while the sign writes a win (its own lit bulbs
// are drawn over it again).
inline constexpr core::layout::Rect kGameSignGlass{371, 58, 471, 54};

// Draws the ring round `ring` lit as `frame` of the ring's picture: one picture, so a step
// of the chase redraws one box of the screen, not one per bulb.
void drawBulbRing(platform::Canvas& canvas, const core::layout::Rect& ring, int frame);

// The sign's chase: the lit bulbs move on round the ring at each beat, and during a draw
// with each ball, so a draw is drawn no more often than its balls come. With less motion
// asked for, the ring stands still; after a minute untouched it rests (fx/rest.h).
class FxMarquee final : public Effect {
public:
    FxMarquee(core::World& world, core::layout::Rect ring) : Effect(world), ring_(ring) {}
    const char* name() const override { return "FxMarquee"; }
    void onCreate() override;
    void onDraw(platform::Canvas& canvas) override;
    std::uint64_t nextChange(std::uint64_t frame) const override {
        return still() ? kNever : nextIdleBeat(world_, frame);
    }

private:
    bool still() const { return world_.s.ispicking == 1 || world_.reducedMotion; }
    core::layout::Rect ring_;
};

}  // namespace fx
