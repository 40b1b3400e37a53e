#pragma once
#include "core/number_text.h"
#include "fx/effect.h"

namespace fx {

// Each ball of a draw arrives with a mark on its spot, kept until the next ball comes: a hit
// bursts, then glows, the burst over well inside the pause before the next ball; a drawn
// number is ringed; with less motion asked for, a hit glows at once, with no burst. The spots
// a quick pick marks are no balls. During a normal draw the band between the board's halves shows
// the ball just drawn and how many have come. Its looks change when a ball comes, a frame drawn
// anyway, and once more for a hit, so a draw is drawn hardly more often than without it.
class FxBallDraw final : public Effect {
public:
    using Effect::Effect;
    const char* name() const override { return "FxBallDraw"; }
    void onCreate() override;
    void onStep() override;
    void onDraw(platform::Canvas& canvas) override;
    std::uint64_t nextChange(std::uint64_t frame) const override;

    // The frames a hit's burst lasts, a third of `pause`, the frames before the next ball
    // can come.
    static int burstFrames(int pause);

private:
    int drawnCount() const;
    int pause() const;

    int seenCount_ = 0;
    int ball_ = 0;
    bool hit_ = false;
    std::uint64_t arrival_ = 0;
    int burst_ = 0;
    core::TextOfNumber ballText_, countText_;  // the band's texts, made as a ball comes
};

}  // namespace fx
