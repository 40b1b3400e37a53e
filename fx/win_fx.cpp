#include "fx/win_fx.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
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
constexpr int kDepth = 32;  // over the board and the texts, under the curtains
constexpr int kStep = 4;    // the plate's swell, the count-up and the coins: 15 looks a second
constexpr int kCoinsAWave = 18;
constexpr int kCoinWaveGap = 88;  // frames between two waves of coins, whole steps
constexpr double kCoinSize = 24;
constexpr layout::Rect kPlate{330, 250, 560, 130};  // over the middle of the board

std::uint64_t stepped(std::uint64_t age) {
    return age / kStep * kStep;
}
// The first frame after `age` that is a multiple of `step`, while before `until`.
std::uint64_t nextStep(std::uint64_t age, int step, int until) {
    const std::uint64_t next =
        (age / static_cast<std::uint64_t>(step) + 1) * static_cast<std::uint64_t>(step);
    return next < static_cast<std::uint64_t>(until) ? next : kNever;
}
int tierIndex(WinTier tier) {
    return static_cast<int>(tier) - static_cast<int>(WinTier::Small);
}
// The sign's bulbs flash faster for a top pay.
int signStep(WinTier tier) {
    return tier == WinTier::Top ? 4 : 8;
}
int coinWaves(WinTier tier) {
    return tier == WinTier::Top ? 2 : tier == WinTier::Huge ? 1 : 0;
}
}  // namespace

WinTier winTier(int spots, int hits, bool freePlay) {
    const int pays = game::multiplier(spots, hits) * (freePlay ? game::kFreePlayFactor : 1);
    if (pays <= 1) return WinTier::None;
    if (hits == spots) return WinTier::Top;
    if (pays >= 100) return WinTier::Huge;
    return pays >= 10 ? WinTier::Big : WinTier::Small;
}

int FxWin::entranceFrames(WinTier tier) {
    constexpr int kFrames[] = {8, 12, 16, 20};
    return tier == WinTier::None ? 0 : kFrames[tierIndex(tier)];
}
int FxWin::plateFrames(WinTier tier) {
    constexpr int kFrames[] = {45, 55, 60, 60};  // a second at most: the plate covers the board
    return tier == WinTier::None ? 0 : kFrames[tierIndex(tier)];
}
int FxWin::signFrames(WinTier tier) {
    constexpr int kFrames[] = {0, 150, 240, 330};
    return tier == WinTier::None ? 0 : kFrames[tierIndex(tier)];
}
int FxWin::coinFrames(WinTier tier) {
    // The last coin of a wave, the slowest, has left the screen 128 frames after the wave began.
    constexpr int kFramesAWave = 128;
    const int waves = coinWaves(tier);
    return waves == 0 ? 0 : (waves - 1) * kCoinWaveGap + kFramesAWave;
}
int FxWin::lastingFrames(WinTier tier) {
    return std::max({plateFrames(tier), signFrames(tier), coinFrames(tier)});
}

void FxWin::onCreate() {
    Effect::onCreate();
    depth = kDepth;
    spinsSeen_ = world_.s.spins;
    freePlaysSeen_ = world_.s.bonusauto == 1;
}

void FxWin::begin(WinTier tier) {
    tier_ = tier;
    amount_ = world_.s.paid;
    start_ = now();
}

void FxWin::onStep() {
    const core::GameState& s = world_.s;
    // The settlement places the last-number markers; that is the moment a game is decided. A
    // free play is decided as its count goes up; the markers stay, hidden, meanwhile.
    const bool settled = world_.scene.exists<game::Crown>();
    const bool freePlays = s.bonusauto == 1;
    const int spots = static_cast<int>(s.numberspicked);
    const int hits = static_cast<int>(s.hit);
    if (tier_ != WinTier::None) {
        const bool over = now() - start_ >= static_cast<std::uint64_t>(lastingFrames(tier_));
        // PAID shows another amount (a new game, the free plays begun, a free play's end),
        // the markers went (a new game or quick pick): the win is no longer the one shown.
        if (over || s.paid != amount_ || freePlays != freePlaysSeen_ || (!freePlays && !settled))
            tier_ = WinTier::None;
    }
    if (!freePlays && settled && !settledSeen_ && s.paid > 0) begin(winTier(spots, hits, false));
    if (freePlays && s.spins > spinsSeen_ && s.paid > 0) begin(winTier(spots, hits, true));
    settledSeen_ = settled;
    freePlaysSeen_ = freePlays;
    spinsSeen_ = s.spins;
}

std::uint64_t FxWin::nextChange(std::uint64_t frame) const {
    if (tier_ == WinTier::None) return kNever;
    // Only the frames whose looks change: the swell and count-up, the sign's bulbs, the coins'
    // fall and the ends of each part.
    const std::uint64_t age = frame - start_;
    std::uint64_t next = kNever;
    if (!still()) {
        next = std::min(next, nextStep(age, kStep, entranceFrames(tier_) + 1));
        if (signFrames(tier_) > 0)
            next = std::min(next, nextStep(age, signStep(tier_), signFrames(tier_)));
        if (coinFrames(tier_) > 0) next = std::min(next, nextStep(age, kStep, coinFrames(tier_)));
    }
    for (int end : {plateFrames(tier_), signFrames(tier_), coinFrames(tier_)})
        if (static_cast<std::uint64_t>(end) > age)
            next = std::min(next, static_cast<std::uint64_t>(end));
    return next == kNever ? kNever : start_ + next;
}

void FxWin::onDraw(platform::Canvas& canvas) {
    if (tier_ == WinTier::None) return;
    const std::uint64_t age = now() - start_;
    if (age < static_cast<std::uint64_t>(plateFrames(tier_))) drawPlate(canvas, age);
    if (age < static_cast<std::uint64_t>(signFrames(tier_))) drawSign(canvas, age);
    if (!still() && age < static_cast<std::uint64_t>(coinFrames(tier_))) drawCoins(canvas, age);
}

void FxWin::drawPlate(platform::Canvas& canvas, std::uint64_t age) const {
    // It swells in over its entrance, and says what it carries once it stands.
    const int entrance = entranceFrames(tier_);
    const double grow =
        still() ? 1.0 : std::min(1.0, 0.7 + 0.3 * static_cast<double>(stepped(age)) / entrance);
    const double w = kPlate.w * grow, h = kPlate.h * grow;
    const double x = kPlate.centreX() - w / 2, y = kPlate.centreY() - h / 2;
    canvas.sprite(core::pictureId(core::Picture::FxWinPlate), tierIndex(tier_), x, y, w, h);
    if (grow < 1) return;
    constexpr const char* kTitles[] = {"WIN", "BIG WIN", "HUGE WIN", "TOP PAY"};
    canvas.text(kTitles[tierIndex(tier_)], kPlate.centreX(), kPlate.y + 20, core::palette::kYellow,
                platform::Align::Center, platform::FontSize::Large);
    canvas.text(core::numberText(amount_) + " CREDITS", kPlate.centreX(), kPlate.y + 62,
                core::palette::kWhite, platform::Align::Center, platform::FontSize::Large);
}

void FxWin::drawSign(platform::Canvas& canvas, std::uint64_t age) const {
    const layout::Rect& g = kGameSignGlass;
    canvas.sprite(core::pictureId(core::Picture::FxSignPlate), 0, g.x, g.y, g.w, g.h);
    // The count-up is over as the plate stands, so the sign and PAID agree from then on.
    const double share =
        still() ? 1.0 : std::min(1.0, static_cast<double>(stepped(age)) / entranceFrames(tier_));
    const double shown = share >= 1 ? amount_ : std::floor(amount_ * share);
    canvas.text("WIN " + core::numberText(shown), g.centreX(), g.y + 14, core::palette::kYellow,
                platform::Align::Center, platform::FontSize::Medium);
    const int flash =
        still() ? 0 : static_cast<int>(age / static_cast<std::uint64_t>(signStep(tier_)) % 2);
    drawBulbRing(canvas, kGameSignBulbs, core::kFlashFrame + flash);
}

void FxWin::drawCoins(platform::Canvas& canvas, std::uint64_t age) const {
    // A fixed pattern of coins, each starting a little after the one before, over the whole
    // game; a top pay sends a second wave.
    canvas.setPlacement(platform::Placement::OverAll);
    const double t = static_cast<double>(stepped(age));
    for (int wave = 0; wave < coinWaves(tier_); ++wave) {
        for (int i = 0; i < kCoinsAWave; ++i) {
            const double x = 40 + std::fmod(i * 337.0 + wave * 173.0, 880.0);
            const double delay = (i * 7) % 40 + wave * kCoinWaveGap;
            const double fallen = t - delay;
            if (fallen < 0) continue;
            const double y = -kCoinSize + fallen * (7 + i % 4);
            if (y > layout::kHeight) continue;
            const int spin = static_cast<int>((stepped(age) / kStep + static_cast<unsigned>(i)) %
                                              core::kFxCoinFrames);
            canvas.sprite(core::pictureId(core::Picture::FxCoin), spin, x, y, kCoinSize, kCoinSize);
        }
    }
}

}  // namespace fx
