#include "fx/win_fx.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/bulb_ring.h"
#include "core/layout.h"
#include "core/number_text.h"
#include "core/palette.h"
#include "core/pictures.h"
#include "fx/marquee.h"
#include "game/crown.h"
#include "game/paytable.h"

namespace fx {

namespace layout = core::layout;

namespace {
constexpr int kDepth = 32;      // over the board and the texts, under the curtains
constexpr int kStep = 4;        // the plate's swell and the coins: 15 looks a second
constexpr int kSwellSteps = 3;  // the plate grows over its first three steps, then stands
constexpr int kSignStep = 8;    // the sign's count and bulbs: 7.5 looks a second
constexpr int kCountUpFrames = 60;
constexpr int kCoinFrames = 120;
constexpr int kCoins = 18;
constexpr double kCoinSize = 24;
constexpr layout::Rect kPlate{330, 250, 560, 130};  // over the middle of the board

std::uint64_t stepOf(std::uint64_t age) {
    return age / kStep;
}
// The first frame after `age` that is a multiple of `step`, while before `until`.
std::uint64_t nextStep(std::uint64_t age, int step, int until) {
    const std::uint64_t next =
        (age / static_cast<std::uint64_t>(step) + 1) * static_cast<std::uint64_t>(step);
    return next < static_cast<std::uint64_t>(until) ? next : kNever;
}
}  // namespace

WinSize winSize(int spots, int hits) {
    const int pays = game::multiplier(spots, hits);
    if (pays == 0) return WinSize::None;
    const int jackpot = game::jackpotFrom(spots);
    if (hits == spots || (jackpot > 0 && hits >= jackpot)) return WinSize::Top;
    return pays >= 10 ? WinSize::Big : WinSize::Small;
}

int FxWin::plateFrames(WinSize size) {
    return size == WinSize::Small ? 45 : 55;
}
int FxWin::lastingFrames(WinSize size) {
    switch (size) {
        case WinSize::Small:
            return plateFrames(size);
        case WinSize::Big:
            return 150;
        case WinSize::Top:
            return 210;
        default:
            return 0;
    }
}

void FxWin::onCreate() {
    Effect::onCreate();
    depth = kDepth;
}

void FxWin::onStep() {
    // The settlement places the last-number markers; that is the moment a game is decided.
    const bool settled = world_.scene.exists<game::Crown>();
    const core::GameState& s = world_.s;
    if (settled && !settledSeen_ && s.bonusauto == 0 && s.paid > 0) {
        size_ = winSize(static_cast<int>(s.numberspicked), static_cast<int>(s.hit));
        amount_ = s.paid;
        start_ = now();
    }
    settledSeen_ = settled;
    if (size_ != WinSize::None &&
        now() - start_ >= static_cast<std::uint64_t>(lastingFrames(size_)))
        size_ = WinSize::None;
    // A new game, a free play or a curtain ends it at once.
    if (!settled || s.bonusauto == 1) size_ = WinSize::None;
}

std::uint64_t FxWin::nextChange(std::uint64_t frame) const {
    if (size_ == WinSize::None) return kNever;
    // Only the frames whose looks change: the swell, the plate's end, the sign's steps, the
    // coins' fall and the end.
    const std::uint64_t age = frame - start_;
    std::uint64_t next = nextStep(age, kStep, kSwellSteps * kStep + 1);
    if (size_ != WinSize::Small)
        next = std::min(next, nextStep(age, kSignStep, lastingFrames(size_)));
    if (size_ == WinSize::Top) next = std::min(next, nextStep(age, kStep, kCoinFrames));
    for (int end : {plateFrames(size_), lastingFrames(size_)})
        if (static_cast<std::uint64_t>(end) > age)
            next = std::min(next, static_cast<std::uint64_t>(end));
    return next == kNever ? kNever : start_ + next;
}

void FxWin::onDraw(platform::Canvas& canvas) {
    if (size_ == WinSize::None) return;
    const std::uint64_t age = now() - start_;
    if (age < static_cast<std::uint64_t>(plateFrames(size_))) drawPlate(canvas, age);
    if (size_ != WinSize::Small) drawSign(canvas, age);
    if (size_ == WinSize::Top && age < kCoinFrames) drawCoins(canvas, age);
}

void FxWin::drawPlate(platform::Canvas& canvas, std::uint64_t age) const {
    // It swells in over its first steps.
    const double grow = std::min(1.0, 0.7 + 0.3 * static_cast<double>(stepOf(age)) / kSwellSteps);
    const double w = kPlate.w * grow, h = kPlate.h * grow;
    const double x = kPlate.centreX() - w / 2, y = kPlate.centreY() - h / 2;
    const int look = size_ == WinSize::Top ? 2 : size_ == WinSize::Big ? 1 : 0;
    canvas.sprite(core::pictureId(core::Picture::FxWinPlate), look, x, y, w, h);
    if (grow < 1) return;
    const char* title = size_ == WinSize::Top   ? "TOP PAY"
                        : size_ == WinSize::Big ? "BIG WIN"
                                                : "WIN";
    canvas.text(title, kPlate.centreX(), kPlate.y + 20, core::palette::kYellow,
                platform::Align::Center, platform::FontSize::Large);
    canvas.text(core::numberText(amount_) + " CREDITS", kPlate.centreX(), kPlate.y + 62,
                core::palette::kWhite, platform::Align::Center, platform::FontSize::Large);
}

void FxWin::drawSign(platform::Canvas& canvas, std::uint64_t age) const {
    const layout::Rect& g = kGameSignGlass;
    canvas.sprite(core::pictureId(core::Picture::FxSignPlate), 0, g.x, g.y, g.w, g.h);
    const std::uint64_t step = age / kSignStep;
    const double share = std::min(1.0, static_cast<double>(step * kSignStep) / kCountUpFrames);
    const double shown = std::floor(amount_ * share);
    canvas.text("WIN " + core::numberText(shown), g.centreX(), g.y + 14, core::palette::kYellow,
                platform::Align::Center, platform::FontSize::Medium);
    drawBulbRing(canvas, kGameSignBulbs, core::kFlashFrame + static_cast<int>(step % 2));
}

void FxWin::drawCoins(platform::Canvas& canvas, std::uint64_t age) const {
    // A fixed pattern of coins, each starting a little after the one before, over the whole game.
    canvas.setPlacement(platform::Placement::OverAll);
    const double t = static_cast<double>(stepOf(age) * kStep);
    for (int i = 0; i < kCoins; ++i) {
        const double x = 40 + std::fmod(i * 337.0, 880.0);
        const double delay = (i * 7) % 40;
        const double fallen = t - delay;
        if (fallen < 0) continue;
        const double y = -kCoinSize + fallen * (7 + i % 4);
        if (y > layout::kHeight) continue;
        const int spin = static_cast<int>((stepOf(age) + i) % core::kFxCoinFrames);
        canvas.sprite(core::pictureId(core::Picture::FxCoin), spin, x, y, kCoinSize, kCoinSize);
    }
}

}  // namespace fx
