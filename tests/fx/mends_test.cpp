// Small things a player noticed of the cosmetic layer: no ball's ring after a quick pick,
// SPEED refused during a game pulses, and a tap whose press and release fall in one frame
// still pulses its refusal.
#include <gtest/gtest.h>

#include "core/layout.h"
#include "tests/fx/fx_fixture.h"

namespace {

using core::Picture;
using testing_support::Fx;
namespace layout = core::layout;

// The spots a quick pick marks are no drawn balls: none is ringed, before START or after a
// game, and the next game's balls are marked as ever.
TEST(FxMends, AQuickPickLeavesNoRingOnItsSpots) {
    Fx t;
    t.enterGameScreen();
    t.placeBet(1);
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        t.tap(layout::kQuickPick);
        for (int frame = 0; frame < 40; ++frame) {
            t.harness.runFrame();
            ASSERT_TRUE(t.sprites(Picture::FxSpotFlash).empty()) << "frame " << frame;
        }
        ASSERT_EQ(t.countSpots(core::SpotMarked), core::kMostMarked);
        t.script(t.balls({}, 80));
        t.pressStart();
        ASSERT_TRUE(
            t.harness.runUntil([&] { return !t.sprites(Picture::FxSpotFlash).empty(); }, 100));
        t.runUntilFinished();
        t.harness.runFrames(400);  // past any ad count and the crowns' frames
        t.tap(layout::kBetOne);
    }
}

// SPEED during a draw is refused: it pulses, and only it; between games it is taken and
// nothing pulses.
TEST(FxMends, SpeedRefusedDuringAGamePulses) {
    Fx t;
    t.enterGameScreen();
    t.placeBet(1);
    t.mark({1, 2, 3});
    t.script(t.balls({}, 80));
    t.pressStart();
    t.harness.runFrames(5);
    const double speed = t.s().speedpick;
    t.tap(layout::kSpeedPick);
    ASSERT_EQ(t.s().speedpick, speed) << "refused by the rules";
    bool pulsed = false;
    for (int frame = 0; frame < 20; ++frame) {
        pulsed = pulsed || t.pulsed(layout::kSpeedPick);
        EXPECT_FALSE(t.pulsed(layout::kBetOne) || t.pulsed(layout::kMarkedBox));
        t.harness.runFrame();
    }
    EXPECT_TRUE(pulsed);

    t.runUntilFinished();
    t.harness.runFrames(400);
    t.tap(layout::kSpeedPick);
    ASSERT_NE(t.s().speedpick, speed) << "taken between games";
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_FALSE(t.pulsed(layout::kSpeedPick));
        t.harness.runFrame();
    }
}

// A press and its release in one frame's input (a mouse click, a quick tap): the step never
// sees the pointer down, and the refusal pulses all the same, once.
TEST(FxMends, ARefusalTappedWithinOneFramePulses) {
    struct Case {
        const char* name;
        layout::Rect box;
        layout::Rect pulse;
    };
    for (const Case& c : {Case{"board with no bet", layout::spot(5), layout::kBetOne},
                          Case{"START with no bet", layout::kStartRoll, layout::kBetMax}}) {
        SCOPED_TRACE(c.name);
        Fx t;
        t.enterGameScreen();
        t.harness.runFrames(3);
        const std::uint64_t next = t.harness.frame() + 1;
        auto& scene = t.world.scene;
        scene.queue({platform::InputEvent::Kind::Press, c.box.centreX(), c.box.centreY(), next});
        scene.queue({platform::InputEvent::Kind::Release, c.box.centreX(), c.box.centreY(), next});
        t.harness.runFrame();
        ASSERT_FALSE(scene.pointer().down);
        int pulsing = 0;
        for (int frame = 0; frame < 60; ++frame) {
            pulsing += t.pulsed(c.pulse);
            t.harness.runFrame();
        }
        EXPECT_GT(pulsing, 0);
        EXPECT_LE(pulsing, 48) << "one pulse";
    }
}

}  // namespace
