#include "fx/refusal_fx.h"

#include "core/layout.h"
#include "core/pictures.h"

namespace fx {

namespace layout = core::layout;

namespace {
constexpr int kDepth = 12;
constexpr double kGlowReach = 12;

bool unmarked(double state) {
    const int look = static_cast<int>(state);
    return look == core::SpotEmpty || look == core::SpotDrawn;
}
}  // namespace

Hint refusalHint(const core::World& world, double x, double y) {
    const core::GameState& s = world.s;
    if (s.ispicking == 1)  // a game runs: nothing is asked of the player, SPEED waits for its end
        return layout::kSpeedPick.contains(x, y) ? Hint::SpeedPick : Hint::None;
    if (const int k = layout::spotAt(x, y)) {
        if (s.bet == 0 || s.gameover == 1) return Hint::BetButtons;
        if (s.numberspicked == 10 && unmarked(s.n[static_cast<std::size_t>(k)]))
            return Hint::MarkedBox;
        return Hint::None;
    }
    if (layout::kStartRoll.contains(x, y)) {
        if (s.bet == 0) return Hint::BetButtons;
        if (s.numberspicked < 3) return Hint::MarkedBox;
    }
    return Hint::None;
}

void FxRefusalHint::onCreate() {
    Effect::onCreate();
    depth = kDepth;
    // A touch that went down on the screen before (the lobby's Play) is not a press here.
    wasDown_ = world_.scene.pointer().down;
}

void FxRefusalHint::onStep() {
    const platform::Pointer& p = world_.scene.pointer();
    if (!p.down && !wasDown_ && hint_ == Hint::None) return;  // most frames
    // A press that goes down, or a drag that enters another spot, is judged once.
    const int spot = p.down ? layout::spotAt(p.x, p.y) : 0;
    const bool fresh = p.down && (!wasDown_ || (spot != 0 && spot != lastSpot_));
    if (fresh) judge(p.x, p.y, !wasDown_);
    wasDown_ = p.down;
    lastSpot_ = spot;
    if (hint_ != Hint::None && now() - start_ >= kPulseFrames) hint_ = Hint::None;
}

void FxRefusalHint::judge(double x, double y, bool wentDown) {
    // Entering a spot by a drag only counts as an eleventh spot; the other refusals are about
    // where a touch goes down.
    const Hint hint = refusalHint(world_, x, y);
    if (hint != Hint::None && (wentDown || hint == Hint::MarkedBox)) {
        hint_ = hint;
        start_ = now();
    }
}

void FxRefusalHint::onReleased() {
    // No step saw this touch down: it went down and up in this frame's input, where it was let
    // go (the pointer's place at the release: a tap does not move).
    const platform::Pointer& p = world_.scene.pointer();
    if (!wasDown_) judge(p.x, p.y, true);
    wasDown_ = false;
    lastSpot_ = 0;
}

std::uint64_t FxRefusalHint::nextChange(std::uint64_t frame) const {
    if (hint_ == Hint::None) return kNever;
    if (world_.reducedMotion) return start_ + kPulseFrames > frame ? start_ + kPulseFrames : kNever;
    return start_ + ((frame - start_) / kPulseStep + 1) * kPulseStep;
}

void FxRefusalHint::onDraw(platform::Canvas& canvas) {
    if (hint_ == Hint::None) return;
    const int level = world_.reducedMotion || ((now() - start_) / kPulseStep) % 2 == 0 ? 3 : 1;
    auto pulse = [&](const layout::Rect& box) {
        canvas.sprite(core::pictureId(core::Picture::FxGlow), level, box.x - kGlowReach,
                      box.y - kGlowReach, box.w + 2 * kGlowReach, box.h + 2 * kGlowReach);
    };
    if (hint_ == Hint::BetButtons) {
        pulse(layout::kBetOne);
        pulse(layout::kBetMax);
    } else if (hint_ == Hint::SpeedPick) {
        pulse(layout::kSpeedPick);
    } else {
        pulse(layout::kMarkedBox);
    }
}

}  // namespace fx
