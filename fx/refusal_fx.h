#pragma once
#include "fx/effect.h"

namespace fx {

// The control a refused press was waiting for, if any.
enum class Hint { None, BetButtons, MarkedBox };

// What a press at (x, y) going down now means, read from the record after the press was
// handled: a touch of the board with no bet or on the frozen board asks for a bet; START
// with no bet asks for a bet, START with fewer than 3 marked spots, or an eleventh spot,
// asks for marks.
Hint refusalHint(const core::World& world, double x, double y);

// A refused press is ignored silently by the game; this pulses the control to use instead.
// It watches the pointer going down (it takes no press itself) and reads the record.
class FxRefusalHint final : public Effect {
public:
    using Effect::Effect;
    const char* name() const override { return "FxRefusalHint"; }
    void onCreate() override;
    void onStep() override;
    void onDraw(platform::Canvas& canvas) override;
    std::uint64_t nextChange(std::uint64_t frame) const override;
    Hint showing() const { return hint_; }

    static constexpr int kPulseFrames = 48;
    static constexpr int kPulseStep = 6;

private:
    bool wasDown_ = false;
    int lastSpot_ = 0;  // the spot the pointer was last over during this touch
    Hint hint_ = Hint::None;
    std::uint64_t start_ = 0;
};

}  // namespace fx
