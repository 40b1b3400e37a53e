// Win tiers: how long and with what motion a win is celebrated, by its pay against the bet;
// the sign, the plate and PAID agreeing on the amount; free plays celebrated by their own pay.
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/layout.h"
#include "fx/win_fx.h"
#include "tests/fx/fx_fixture.h"

namespace {

using core::Picture;
using fx::FxWin;
using fx::WinTier;
using testing_support::Fx;
namespace layout = core::layout;

// What the layer drew of one win, frame by frame from its settlement.
struct Seen {
    int plate = 0, sign = 0, coins = 0;  // frames each was drawn
    int lastDrawn = -1;                  // the celebration's last frame, from the settlement
    int entrance = -1;                   // the first frame the plate says its amount
    int disagreeing = 0;                 // frames two amounts for the win were on screen
    int coveredControl = 0;              // most frames in a row a control's middle was covered
};

std::optional<std::string> amountIn(const std::string& text, const std::string& before,
                                    const std::string& after) {
    if (text.size() < before.size() + after.size() || text.rfind(before, 0) != 0 ||
        text.compare(text.size() - after.size(), after.size(), after) != 0)
        return std::nullopt;
    return text.substr(before.size(), text.size() - before.size() - after.size());
}

// Watches `frames` frames, the first the one just run.
Seen watch(Fx& t, int frames) {
    Seen seen;
    const layout::Rect controls[] = {layout::kBetOne,    layout::kBetMax,    layout::kStartRoll,
                                     layout::kErase,     layout::kQuickPick, layout::kSpeedPick,
                                     layout::kHomeButton};
    std::vector<int> covered(std::size(controls), 0);
    for (int age = 0; age < frames; ++age) {
        if (age > 0) t.harness.runFrame();
        const bool plate = !t.sprites(Picture::FxWinPlate).empty();
        const bool sign = !t.sprites(Picture::FxSignPlate).empty();
        const bool coins = !t.sprites(Picture::FxCoin).empty();
        seen.plate += plate;
        seen.sign += sign;
        seen.coins += coins;
        if (plate || sign || coins) seen.lastDrawn = age;
        std::vector<std::string> amounts;
        for (const auto& c : t.texts()) {
            if (auto a = amountIn(c.text, "", " CREDITS")) {
                amounts.push_back(*a);
                if (seen.entrance < 0) seen.entrance = age;
            }
            if (auto a = amountIn(c.text, "WIN ", "")) amounts.push_back(*a);
            if (layout::kPaidBox.contains(c.x - 1, c.y + 1) && c.align == platform::Align::Right &&
                (plate || sign))
                amounts.push_back(c.text);
        }
        for (const std::string& a : amounts)
            if (a != amounts.front()) {
                ++seen.disagreeing;
                break;
            }
        for (std::size_t i = 0; i < std::size(controls); ++i) {
            const layout::Rect& b = controls[i];
            bool under = false;
            for (const auto& c : t.canvas.calls())
                under = under ||
                        (testing_support::isFxPicture(c.picture) &&
                         c.picture != core::pictureId(Picture::FxGlow) && c.x < b.centreX() &&
                         c.x + c.w > b.centreX() && c.y < b.centreY() && c.y + c.h > b.centreY());
            covered[i] = under ? covered[i] + 1 : 0;
            seen.coveredControl = std::max(seen.coveredControl, covered[i]);
        }
    }
    return seen;
}

struct TierCase {
    const char* name;
    int spots, hits;
    WinTier tier;
};

// Spots 1..`spots` marked with a bet of 1; a game with `hits` of them drawn, the last ball
// elsewhere (no free plays); watched from its settlement.
Seen playAndWatch(Fx& t, const TierCase& c) {
    t.enterGameScreen();
    t.placeBet(1);
    std::vector<int> hits(static_cast<std::size_t>(c.hits));
    std::iota(hits.begin(), hits.end(), 1);
    for (int k = 1; k <= c.spots; ++k) t.tapSpot(k);
    t.playGame(t.balls(hits, 80));
    EXPECT_GT(t.s().paid, 0) << c.name;
    return watch(t, 400);
}

// The pays at each boundary of the tiers, against a bet of one credit.
class WinTiers : public testing::TestWithParam<TierCase> {};

TEST_P(WinTiers, EachTierCelebratesLongerWithMoreMotionAndNeverTwoAmounts) {
    const TierCase& c = GetParam();
    EXPECT_EQ(fx::winTier(c.spots, c.hits, false), c.tier);
    Fx t;
    const Seen seen = playAndWatch(t, c);
    if (c.tier == WinTier::None) {
        EXPECT_EQ(seen.lastDrawn, -1) << "a return that is no win is not celebrated";
        return;
    }
    EXPECT_EQ(seen.plate, FxWin::plateFrames(c.tier));
    EXPECT_LE(seen.plate, 60) << "the plate covers the board a second at most";
    EXPECT_EQ(seen.sign, FxWin::signFrames(c.tier));
    EXPECT_EQ(seen.coins, FxWin::coinFrames(c.tier));
    EXPECT_EQ(seen.lastDrawn + 1, FxWin::lastingFrames(c.tier));
    EXPECT_EQ(seen.entrance, FxWin::entranceFrames(c.tier));
    EXPECT_LE(seen.disagreeing, seen.entrance) << "only while the plate enters";
    EXPECT_LE(seen.coveredControl, 60);
    // After it, it wakes the window no more.
    EXPECT_EQ(t.world.scene.find<FxWin>()->nextChange(t.harness.frame()), fx::kNever);
}

INSTANTIATE_TEST_SUITE_P(Fx, WinTiers,
                         testing::Values(TierCase{"PayEqualToTheBet", 10, 4, WinTier::None},
                                         TierCase{"JustAboveTheBet", 9, 4, WinTier::Small},
                                         TierCase{"NineTimes", 7, 5, WinTier::Small},
                                         TierCase{"TenTimes", 8, 5, WinTier::Big},
                                         TierCase{"NinetySevenTimes", 7, 6, WinTier::Big},
                                         TierCase{"AHundredTimes", 9, 7, WinTier::Huge},
                                         TierCase{"AThousandTimesNotTheTop", 10, 9, WinTier::Huge},
                                         TierCase{"TopPayOfThreeSpots", 3, 3, WinTier::Top},
                                         TierCase{"TopPayOfTenSpots", 10, 10, WinTier::Top}),
                         [](const testing::TestParamInfo<TierCase>& info) {
                             return std::string(info.param.name);
                         });

// Each tier is more than the one below: longer, and with at least its kinds of motion.
TEST(WinTiers, GrowWithTheWin) {
    const WinTier tiers[] = {WinTier::Small, WinTier::Big, WinTier::Huge, WinTier::Top};
    for (std::size_t i = 1; i < std::size(tiers); ++i) {
        const WinTier lower = tiers[i - 1], higher = tiers[i];
        EXPECT_GT(FxWin::lastingFrames(higher), FxWin::lastingFrames(lower));
        EXPECT_GE(FxWin::plateFrames(higher), FxWin::plateFrames(lower));
        EXPECT_GE(FxWin::signFrames(higher), FxWin::signFrames(lower));
        EXPECT_GE(FxWin::coinFrames(higher), FxWin::coinFrames(lower));
    }
    EXPECT_EQ(FxWin::signFrames(WinTier::Small), 0);
    EXPECT_GT(FxWin::signFrames(WinTier::Big), 0);
    EXPECT_EQ(FxWin::coinFrames(WinTier::Big), 0);
    EXPECT_GT(FxWin::coinFrames(WinTier::Huge), 0);
}

// A free play is celebrated by its own pay (doubled) against the bet, and only while its
// result shows: PAID and the plate say the same; the next free play and the bonus total's
// curtain end it.
TEST(WinTiers, AFreePlayIsCelebratedByItsOwnPayWhileItsResultShows) {
    EXPECT_EQ(fx::winTier(10, 4, true), WinTier::Small) << "a free play's one credit, doubled";
    EXPECT_EQ(fx::winTier(10, 6, true), WinTier::Big);
    EXPECT_EQ(fx::winTier(8, 8, true), WinTier::Top);
    Fx t;
    t.readyATenSpotGame();
    // A game whose last ball hits, then a first free play with five hits: 3 x 2 = 6 times the
    // bet of 10, a small win.
    t.script(t.balls({1, 2, 3, 4, 5}, 6));
    t.script(t.balls({1, 2, 3, 4, 5}, 80));
    t.pressStart();
    ASSERT_TRUE(t.harness.runUntil([&] { return t.s().spins == 1; }, 20000));
    ASSERT_EQ(t.s().paid, 60);
    const Seen seen = watch(t, 200);
    EXPECT_EQ(seen.plate, FxWin::plateFrames(WinTier::Small));
    EXPECT_EQ(seen.sign, 0);
    EXPECT_EQ(seen.disagreeing, 0);
}

}  // namespace
