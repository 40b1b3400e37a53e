#pragma once
#include "fx/effect.h"
#include "fx/rest.h"

namespace fx {

// START breathes softly, one step a beat, whenever a press of it would be accepted; with less
// motion asked for it glows steadily instead. Both rest after a minute untouched (fx/rest.h),
// as do the curtains' sparkles below.
class FxStartPulse final : public Effect {
public:
    using Effect::Effect;
    const char* name() const override { return "FxStartPulse"; }
    void onCreate() override;
    // Its look is found as it draws, so a run that draws nothing (keno-sim) pays nothing.
    void onDraw(platform::Canvas& canvas) override;
    std::uint64_t nextChange(std::uint64_t frame) const override {
        return enabled_ && !world_.reducedMotion ? nextIdleBeat(world_, frame) : kNever;
    }
    // The glow's look at a beat: up and down through its four strengths.
    static constexpr int kSteadyLevel = 2;
    static int level(std::uint64_t beat);

private:
    bool enabled_ = false;
};

// A held button sinks under the finger: a shade over every button the pointer is down on.
class FxPressedLook final : public Effect {
public:
    using Effect::Effect;
    const char* name() const override { return "FxPressedLook"; }
    void onCreate() override;
    void onDraw(platform::Canvas& canvas) override;
    // It follows the pointer, and a held pointer keeps the game from idling anyway.
    std::uint64_t nextChange(std::uint64_t) const override { return kNever; }
    static bool isButton(int picture);
};

// While a curtain's doors hold closed, sparkles twinkle over their panels (none with less
// motion asked for).
class FxCurtainSparkle final : public Effect {
public:
    using Effect::Effect;
    const char* name() const override { return "FxCurtainSparkle"; }
    void onCreate() override;
    void onDraw(platform::Canvas& canvas) override;
    std::uint64_t nextChange(std::uint64_t frame) const override {
        return closed_ && !world_.reducedMotion ? nextIdleBeat(world_, frame) : kNever;
    }

private:
    bool closed_ = false;
};

}  // namespace fx
