#pragma once
#include "fx/effect.h"

namespace fx {

// The control a refused press was waiting for, if any.
enum class Hint { None, BetButtons, MarkedBox, SpeedPick };

// What a press at (x, y) going down now means, read from the record after the press was
// handled: a touch of the board with no bet or on the frozen board asks for a bet; START
// with no bet asks for a bet, START with fewer than 3 marked spots, or an eleventh spot,
// asks for marks. SPEED during a game is refused until it ends: it pulses itself.
Hint refusalHint(const core::World& world, double x, double y);

// A refused press is ignored silently by the game; this pulses the control to use instead
// (steadily lit, with less motion asked for). It watches the pointer going down in its step
// (it takes no press itself), and hears every release, as every object does: a touch that
// went down and up between two steps (a quick tap, a click) is judged as it is let go.
class FxRefusalHint final : public Effect {
public:
    using Effect::Effect;
    const char* name() const override { return "FxRefusalHint"; }
    void onCreate() override;
    void onStep() override;
    void onReleased() override;
    void onDraw(platform::Canvas& canvas) override;
    std::uint64_t nextChange(std::uint64_t frame) const override;
    Hint showing() const { return hint_; }
    // The frame the hint shown began.
    std::uint64_t shownSince() const { return start_; }

    static constexpr int kPulseFrames = 48;
    static constexpr int kPulseStep = 6;

private:
    void judge(double x, double y, bool wentDown);

    bool wasDown_ = false;
    int lastSpot_ = 0;  // the spot the pointer was last over during this touch
    Hint hint_ = Hint::None;
    std::uint64_t start_ = 0;
};

}  // namespace fx
