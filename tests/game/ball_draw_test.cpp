/*
 * Plays a scripted draw of twenty balls and checks on which frame each ball comes, what it does to
 * the record and which sound it makes. Each test builds a DrawFixture, whose record already holds
 * marks and a bet, pushes ball numbers into the scripted random source, presses START and steps
 * the harness. The expected frames are counted from startFrame, which pressStart sets, so it has
 * no meaning before the press.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/layout.h"
#include "game/start_roll.h"
#include "tests/support/keno_world.h"

namespace {

using core::SoundId;
using testing_support::id;
using testing_support::KenoWorld;

// A game screen reduced to START over a record with marks and a bet.
struct DrawFixture : KenoWorld {
    // The marks are written straight into the record, so numberspicked has to be set by hand to
    // agree with them.
    explicit DrawFixture(double speed = 1, double music = 1) {
        s().denom = 25;
        s().denom2 = 0.25;
        s().credit = 5000;
        s().bet = 1;
        s().music = music;
        s().speedpick = speed;
        for (int k = 1; k <= 10; ++k) s().n[k] = core::SpotMarked;
        s().numberspicked = 10;
        const auto& box = core::layout::kStartRoll;
        world.scene.create<game::StartRoll>(box.x, box.y, world);
    }
    void pressStart() {
        const auto& box = core::layout::kStartRoll;
        harness.press(box.centreX(), box.centreY());
        harness.release();
        // The origin of the expected frames: counted from here, ball 1 falls on startFrame + 30 at
        // speed 1.
        startFrame = harness.frame() - 1;
    }
    std::uint64_t startFrame = 0;
};

// Spots 1..10 are marked; these 20 balls hit 1, 2 and 3 and repeat 2 once (after ball 5).
const std::vector<int> kBalls = {1,  50, 2,  60, 3,  2,  70, 71, 72, 73, 74,
                                 75, 76, 77, 78, 79, 80, 41, 42, 43, 44};

TEST(BallDraw, TwentyBallsFrameByFrame) {
    DrawFixture f;
    for (int b : kBalls) f.random.push(b);
    f.pressStart();
    f.sound.clear();
    // Ball k comes one pause (30 frames) after the previous one; the repeat costs one frame.
    std::vector<std::uint64_t> ballFrames;
    double lastMarked = 0;
    f.harness.setAfterFrame([&] {
        // The end of the draw puts marked back to 0; without the second test that reset would be
        // taken for a twenty-first ball.
        if (f.s().marked != lastMarked && f.s().marked != 0)
            ballFrames.push_back(f.harness.frame());
        lastMarked = f.s().marked;
    });
    ASSERT_TRUE(f.harness.runUntil([&] { return f.s().gameover == 1; }, 2000));
    const std::uint64_t endFrame = f.harness.frame();
    ASSERT_EQ(ballFrames.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        // Ball 5 is due at 150, ball 6 after the repeat at 180 + 1 = 181, ball 20 at 601, and the
        // game is over at 631.
        const std::uint64_t expected = f.startFrame + 30 * (i + 1) + (i >= 5 ? 1 : 0);
        EXPECT_EQ(ballFrames[i], expected) << "ball " << i + 1;
    }
    EXPECT_EQ(endFrame, ballFrames.back() + 30);
    EXPECT_EQ(f.s().marked, 0);
    EXPECT_EQ(f.s().hit, 3);
    EXPECT_EQ(f.s().last, 44);
    // A set drops duplicates, so a size of 20 shows that the repeated 2 took no second place in z.
    std::set<int> drawn;
    for (int i = 1; i <= 20; ++i) drawn.insert(static_cast<int>(f.s().z[i]));
    EXPECT_EQ(drawn.size(), 20u);
    int hitOrDrawn = 0;
    // The comparison counts hit and drawn spots together, 3 + 17 here; spots that are marked but
    // not drawn stay below it.
    for (int k = 1; k <= 80; ++k) hitOrDrawn += f.s().spot(k) >= core::SpotHit;
    EXPECT_EQ(hitOrDrawn, 20);
    for (int k : {1, 2, 3}) EXPECT_EQ(f.s().spot(k), core::SpotHit);
    EXPECT_EQ(f.s().spot(4), core::SpotMarked);
    EXPECT_EQ(f.s().spot(50), core::SpotDrawn);
    // Ding on the three hits, Dong on the others, nothing on the repeat.
    std::vector<int> expected;
    for (int b : {1, 50, 2, 60, 3, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 41, 42, 43, 44})
        expected.push_back(id(b <= 10 ? SoundId::Ding : SoundId::Dong));
    EXPECT_EQ(f.sounds(), expected);
}

TEST(BallDraw, PauseFollowsTheSpeedAndSoundOffKeepsTheTiming) {
    struct Case {
        double speed;
        double music;
        std::uint64_t framesToGameOver;
    };
    // 21 pauses from START to the end of the draw.
    for (Case c : {Case{1, 1, 21 * 30}, Case{2, 1, 21 * 18}, Case{3, 1, 21 * 9}, Case{3, 2, 21 * 9},
                   Case{9, 1, 21 * 30}}) {
        DrawFixture f(c.speed, c.music);
        // Twenty different balls, none on a marked spot: no repeat adds a frame, so speed 2 ends
        // after exactly 21 x 18 = 378 frames. Speed 9 is expected to run at the pace of speed 1.
        for (int b = 61; b <= 80; ++b) f.random.push(b);
        f.pressStart();
        f.sound.clear();
        ASSERT_TRUE(f.harness.runUntil([&] { return f.s().gameover == 1; }, 2000));
        EXPECT_EQ(f.harness.frame() - f.startFrame, c.framesToGameOver) << c.speed;
        EXPECT_EQ(f.s().hit, 0);
        if (c.music != 1) {
            EXPECT_TRUE(f.sounds().empty());
        } else {
            EXPECT_EQ(f.sounds().size(), 20u);
        }
    }
}

TEST(BallDraw, ARepeatChangesNothingButTheTiming) {
    DrawFixture f;
    f.random.push({5, 5});
    f.pressStart();
    f.harness.runFrames(30);
    // This is a copy of the record, not a reference to it, so it keeps the old values while the
    // next frame runs.
    const auto before = f.s();
    f.harness.runFrames(1);  // the repeat of 5 is drawn and thrown back
    EXPECT_EQ(f.s().z, before.z);
    EXPECT_EQ(f.s().n, before.n);
    EXPECT_EQ(f.s().hit, before.hit);
    EXPECT_EQ(f.s().last, before.last);
    EXPECT_EQ(f.s().marked, before.marked);
    EXPECT_EQ(f.s().same, 0);
}

}  // namespace
