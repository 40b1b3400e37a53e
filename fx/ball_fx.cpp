#include "fx/ball_fx.h"

#include <algorithm>
#include <string>

#include "core/layout.h"
#include "core/palette.h"
#include "core/pictures.h"
#include "game/ball_draw.h"
#include "game/crown.h"

namespace fx {

namespace layout = core::layout;

namespace {
constexpr int kDepth = 15;          // over the spots, under the last-number markers
constexpr double kFlashReach = 12;  // the flash picture reaches this far round its spot
constexpr double kBandBall = 26;

constexpr platform::Color kBallInk{14, 22, 60};

enum FlashLook { Burst = 0, Afterglow = 1, Ring = 2 };
}  // namespace

int FxBallDraw::burstFrames(int pause) {
    return std::clamp(pause / 3, 1, 6);
}

void FxBallDraw::onCreate() {
    Effect::onCreate();
    depth = kDepth;
    seenCount_ = drawnCount();  // the balls of a game before the screen came are not arriving
}

int FxBallDraw::drawnCount() const {
    // The balls fill z from its start, one a frame at most, and START empties it.
    const auto& z = world_.s.z;
    int count = z[1] == 0 ? 0 : seenCount_;
    while (count < core::kBalls && z[static_cast<std::size_t>(count) + 1] != 0) ++count;
    return count;
}

int FxBallDraw::pause() const {
    return world_.s.bonusauto == 1 ? game::freePlayPauseFrames()
                                   : game::ballPauseFrames(world_.s.speedpick);
}

void FxBallDraw::onStep() {
    const int count = drawnCount();
    // A quick pick fills the same list with the spots it marks: those are no balls.
    if (count > seenCount_ && world_.s.ispicking == 1) {
        ball_ = static_cast<int>(world_.s.z[static_cast<std::size_t>(count)]);
        hit_ = static_cast<int>(world_.s.n[static_cast<std::size_t>(ball_)]) == core::SpotHit;
        arrival_ = now();
        burst_ = world_.reducedMotion ? 0 : burstFrames(pause());  // then the glow at once
    }
    seenCount_ = count;
    if (count == 0) ball_ = 0;
}

std::uint64_t FxBallDraw::nextChange(std::uint64_t frame) const {
    // A mark goes as the next ball comes or the game is settled: on frames drawn anyway.
    return hit_ && ball_ != 0 && arrival_ + burst_ > frame ? arrival_ + burst_ : kNever;
}

void FxBallDraw::onDraw(platform::Canvas& canvas) {
    if (ball_ == 0) return;
    const bool bursting = hit_ && now() - arrival_ < static_cast<std::uint64_t>(burst_);
    if (!world_.scene.exists<game::Crown>()) {
        const layout::Rect spot = layout::spot(ball_);
        const int look = !hit_ ? Ring : bursting ? Burst : Afterglow;
        canvas.sprite(core::pictureId(core::Picture::FxSpotFlash), look, spot.x - kFlashReach,
                      spot.y - kFlashReach, spot.w + 2 * kFlashReach, spot.h + 2 * kFlashReach);
    }

    // The band is the instruction line's place; it is empty only during a normal draw.
    const core::GameState& s = world_.s;
    if (s.ispicking != 1 || s.bonusauto != 0) return;
    const double cx = layout::kInstructionCentreX;
    const double top = layout::kInstructionTop;
    if (bursting)
        canvas.sprite(core::pictureId(core::Picture::FxSparkle), 3, cx - 112, top - 13, 44, 44);
    canvas.sprite(core::pictureId(core::Picture::FxBall), hit_ ? 1 : 0, cx - 103, top - 4,
                  kBandBall, kBandBall);
    const auto ball = [](double b) { return std::to_string(static_cast<int>(b)); };
    const auto count = [](double c) {
        return "BALL " + std::to_string(static_cast<int>(c)) + " OF " +
               std::to_string(core::kBalls);
    };
    canvas.text(ballText_(ball_, ball), cx - 90, top + 1, hit_ ? core::palette::kWhite : kBallInk,
                platform::Align::Center, platform::FontSize::Small);
    canvas.text(countText_(seenCount_, count), cx + 14, top,
                hit_ ? core::palette::kYellow : core::palette::kWhite, platform::Align::Center,
                platform::FontSize::Small);
}

}  // namespace fx
