// With less motion asked for (World::reducedMotion): no falling coins, no chase of the bulbs,
// no pulses or sparkles, no count-ups or swells; a ball's hit and a win are marked at once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/bulb_ring.h"
#include "core/layout.h"
#include "fx/effect.h"
#include "fx/win_fx.h"
#include "game/curtains.h"
#include "tests/fx/fx_fixture.h"

namespace {

using core::Picture;
using fx::FxWin;
using fx::WinTier;
using testing_support::Fx;
namespace layout = core::layout;

struct StillFx : Fx {
    StillFx() { world.reducedMotion = true; }
    // The looks of the bulbs' rings drawn over all frames watched.
    std::set<int> ringLooks;
    void noteFrame() {
        for (const auto& c : sprites(Picture::FxBulbRing)) ringLooks.insert(c.frame);
        EXPECT_TRUE(sprites(Picture::FxCoin).empty()) << "no coins";
        EXPECT_TRUE(sprites(Picture::FxSparkle).empty()) << "no sparkles";
        for (const auto& c : sprites(Picture::FxSpotFlash)) EXPECT_NE(c.frame, 0) << "no burst";
    }
};

// A huge win: each hit glows on its spot as its ball comes; at the settlement the plate stands
// at once with the amount, the sign writes the whole amount, its bulbs lit and still; then
// START glows steadily and the resting screen wakes the window no more.
TEST(FxReducedMotion, AHugeWinIsMarkedAtOnceWithoutMotion) {
    StillFx t;
    t.enterGameScreen();
    t.placeBet(1);
    t.mark({1, 2, 3, 4, 5, 6, 7, 8, 9});
    t.script(t.balls({1, 2, 3, 4, 5, 6, 7}, 80));
    t.pressStart();
    int hitsMarked = 0;
    double hitsSeen = 0;
    while (t.s().ispicking == 1) {
        t.harness.runFrame();
        t.noteFrame();
        if (t.s().hit > hitsSeen && t.s().gameover == 0) {
            hitsSeen = t.s().hit;
            const auto marks = t.sprites(Picture::FxSpotFlash);
            hitsMarked += marks.size() == 1 && marks[0].frame == 1;  // on the ball's own frame
        }
    }
    EXPECT_EQ(hitsMarked, 7);
    ASSERT_EQ(fx::winTier(9, 7, false), WinTier::Huge);

    // The settlement's frame.
    const auto plate = t.sprites(Picture::FxWinPlate);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0].w, 560) << "no swell";
    EXPECT_NE(t.text("100 CREDITS"), nullptr);
    EXPECT_NE(t.text("WIN 100"), nullptr) << "no count-up";
    int plateFrames = 0;
    for (int frame = 0; frame < 400; ++frame) {
        plateFrames += !t.sprites(Picture::FxWinPlate).empty();
        t.noteFrame();
        t.harness.runFrame();
    }
    EXPECT_EQ(plateFrames, FxWin::plateFrames(WinTier::Huge));
    EXPECT_EQ(t.ringLooks, (std::set<int>{0, core::kFlashFrame})) << "the chase and flash stand";

    std::set<int> startGlow;
    for (int frame = 0; frame < 100; ++frame) {
        t.harness.runFrame();
        for (const auto& c : t.sprites(Picture::FxGlow)) startGlow.insert(c.frame);
    }
    EXPECT_EQ(startGlow.size(), 1u) << "START glows, steadily";
    EXPECT_EQ(fx::nextChange(t.world.scene), fx::kNever);
}

// A refusal lights the control to use steadily for as long as it would pulse, and a closed
// curtain has no sparkles.
TEST(FxReducedMotion, RefusalsLightSteadilyAndCurtainsDoNotSparkle) {
    StillFx t;
    t.enterGameScreen();
    t.tapSpot(5);  // no bet
    std::set<int> levels;
    int lit = 0;
    for (int frame = 0; frame < 60; ++frame) {
        if (t.pulsed(layout::kBetOne)) {
            ++lit;
            for (const auto& c : t.sprites(Picture::FxGlow)) levels.insert(c.frame);
        }
        t.harness.runFrame();
    }
    EXPECT_GE(lit, 40);
    EXPECT_EQ(levels.size(), 1u);

    t.placeBet(10);
    t.mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_TRUE(t.playIntoAPayingBonus());
    int closed = 0;
    for (int frame = 0; frame < 120; ++frame) {
        closed += game::curtainClosed(t.world);
        t.noteFrame();
        t.harness.runFrame();
    }
    EXPECT_GT(closed, 0);
}

}  // namespace
