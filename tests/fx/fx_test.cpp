// The cosmetic layer: the motion it draws, and that with or without it the game does, sounds
// and shows the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "app/lib/state_dump.h"
#include "core/pictures.h"
#include "fx/effect.h"
#include "fx/refusal_fx.h"
#include "game/ball_draw.h"
#include "tests/fx/fx_fixture.h"

namespace {

using core::Picture;
using core::pictureId;
using testing_support::Fx;
using testing_support::isFx;
using testing_support::isFxPicture;
namespace layout = core::layout;

struct Refusal {
    const char* name;
    std::function<void(Fx&)> setUp;
    std::function<layout::Rect()> press;
    fx::Hint hint;
    bool rulesClick = false;  // the rules themselves click for this press
};

// A press the rules refuse: its pulse shows on the control to use, and everything a player
// can hear or see of the game is what it is without the layer, on the frame of the press and
// all through the pulse.
class RefusedPress : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedPress, PulsesTheControlToUseAndChangesNothingElse) {
    const Refusal& c = GetParam();
    Fx with, without;
    for (Fx* t : {&with, &without}) {
        t->enterGameScreen();
        c.setUp(*t);
    }
    without.removeLayer();
    with.harness.runFrame();
    ASSERT_FALSE(with.pulsed(layout::kBetOne) || with.pulsed(layout::kMarkedBox));
    const std::size_t soundsBefore = with.sound.sounds().size();

    bool pulsedRight = false, pulsedWrong = false;
    const layout::Rect right = c.hint == fx::Hint::MarkedBox ? layout::kMarkedBox : layout::kBetOne;
    const layout::Rect wrong = c.hint == fx::Hint::MarkedBox ? layout::kBetOne : layout::kMarkedBox;
    for (Fx* t : {&with, &without}) t->press(c.press());
    ASSERT_EQ(with.observed(), without.observed()) << "the frame of the press";
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 1)
            for (Fx* t : {&with, &without}) t->harness.release();
        else
            for (Fx* t : {&with, &without}) t->harness.runFrame();
        ASSERT_EQ(with.observed(), without.observed()) << "frame " << frame;
        pulsedRight = pulsedRight || with.pulsed(right);
        pulsedWrong = pulsedWrong || with.pulsed(wrong);
    }
    EXPECT_EQ(pulsedRight, c.hint != fx::Hint::None);
    EXPECT_FALSE(pulsedWrong);
    // A full board's spot clicks, as the rules have it; the other refusals are silent.
    EXPECT_EQ(with.sound.sounds().size(), soundsBefore + (c.rulesClick ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Fx, RefusedPress,
    testing::Values(Refusal{"BoardWithNoBet", [](Fx&) {}, [] { return layout::spot(5); },
                            fx::Hint::BetButtons},
                    Refusal{"StartWithNoBet", [](Fx&) {}, [] { return layout::kStartRoll; },
                            fx::Hint::BetButtons},
                    Refusal{"StartWithTwoSpots",
                            [](Fx& t) {
                                t.placeBet(1);
                                t.mark({1, 2});
                            },
                            [] { return layout::kStartRoll; }, fx::Hint::MarkedBox},
                    Refusal{"EleventhSpot",
                            [](Fx& t) {
                                t.placeBet(1);
                                t.mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
                            },
                            [] { return layout::spot(11); }, fx::Hint::MarkedBox, true},
                    Refusal{"FrozenBoardAfterAGame",
                            [](Fx& t) {
                                t.placeBet(1);
                                t.mark({1, 2, 3});
                                t.playGame(t.balls({}, 80));
                                t.harness.runFrames(200);  // past the last ball's flash
                            },
                            [] { return layout::spot(40); }, fx::Hint::BetButtons},
                    // An accepted press asks for nothing.
                    Refusal{"AcceptedSpot", [](Fx& t) { t.placeBet(1); },
                            [] { return layout::spot(5); }, fx::Hint::None, true}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Each ball arrives with a mark on its spot, a hit's burst over well before the next ball
// can come at every speed, a drawn number ringed; one mark at a time; the band counts the
// balls while the instruction line is empty.
TEST(FxBallDraw, EachBallIsMarkedInItsPauseAndTheBandCountsTheBalls) {
    for (int speed = 1; speed <= 3; ++speed) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        Fx t;
        t.enterGameScreen();
        t.s().speedpick = speed;
        t.placeBet(1);
        t.mark({1, 2, 3, 4});
        t.script(t.balls({1, 2}, 80));
        t.pressStart();
        const int pause = game::ballPauseFrames(speed);
        int seen = 0;
        std::uint64_t arrival = 0;
        int bursts = 0, rings = 0;
        while (t.s().ispicking == 1) {
            t.harness.runFrame();
            int count = 0;
            for (int i = 1; i <= core::kBalls; ++i) count += t.s().z[i] != 0;
            if (count > seen) {
                seen = count;
                arrival = t.harness.frame();
            }
            const auto marks = t.sprites(Picture::FxSpotFlash);
            ASSERT_LE(marks.size(), 1u);
            for (const auto& mark : marks) {
                const layout::Rect spot = layout::spot(static_cast<int>(t.s().last));
                EXPECT_LT(mark.x, spot.x);
                EXPECT_GT(mark.x + mark.w, spot.x + spot.w);
                const bool burst = mark.frame == 0;
                if (burst) {
                    EXPECT_LT(t.harness.frame() - arrival, static_cast<std::uint64_t>(pause) / 2);
                }
                if (t.harness.frame() == arrival) (burst ? bursts : rings) += 1;
            }
            if (seen > 0 && t.s().gameover == 0) {
                const std::string band =
                    "BALL " + std::to_string(seen) + " OF " + std::to_string(core::kBalls);
                ASSERT_NE(t.text(band), nullptr) << band;
                ASSERT_NE(t.text(std::to_string(static_cast<int>(t.s().last))), nullptr);
            }
        }
        EXPECT_EQ(seen, core::kBalls);
        EXPECT_EQ(bursts, 2);
        EXPECT_EQ(rings, core::kBalls - 2);
        // Settled: the crowns mark the last number, and the layer's mark is gone.
        t.harness.runFrame();
        EXPECT_TRUE(t.sprites(Picture::FxSpotFlash).empty());
    }
}

// A top pay: the plate over the board goes within a second, no control stays under the
// celebration for longer, and a press made during it does what it does without the layer.
TEST(FxWin, ATopPayNeverHidesAControlForASecondOrBlocksAPress) {
    Fx with, without;
    for (Fx* t : {&with, &without}) {
        t->enterGameScreen();
        t->placeBet(1);
        t->mark({1, 2, 3});
    }
    without.removeLayer();
    with.harness.runFrame();
    for (Fx* t : {&with, &without}) t->playGame(t->balls({1, 2, 3}, 80));
    ASSERT_GT(with.s().paid, 0);
    const layout::Rect controls[] = {layout::kBetOne,     layout::kBetMax, layout::kStartRoll,
                                     layout::kHomeButton, layout::kErase,  layout::kQuickPick};
    int covered[std::size(controls)] = {}, longest = 0, plateFrames = 0;
    for (int frame = 0; frame < 300; ++frame) {
        for (Fx* t : {&with, &without}) t->harness.runFrame();
        plateFrames += !with.sprites(Picture::FxWinPlate).empty();
        for (std::size_t i = 0; i < std::size(controls); ++i) {
            const layout::Rect& b = controls[i];
            bool under = false;
            for (const auto& c : with.canvas.calls())
                under =
                    under || (isFxPicture(c.picture) && c.picture != pictureId(Picture::FxGlow) &&
                              c.x < b.centreX() && c.x + c.w > b.centreX() && c.y < b.centreY() &&
                              c.y + c.h > b.centreY());
            covered[i] = under ? covered[i] + 1 : 0;
            longest = std::max(longest, covered[i]);
        }
    }
    EXPECT_GT(plateFrames, 0);
    EXPECT_LE(plateFrames, 60);
    EXPECT_LE(longest, 60);

    // Again, and BetOne pressed while the plate is up.
    for (Fx* t : {&with, &without}) {
        t->playGame(t->balls({1, 2, 3}, 80));
        t->harness.runFrames(5);
    }
    ASSERT_FALSE(with.sprites(Picture::FxWinPlate).empty());
    for (Fx* t : {&with, &without}) t->tap(layout::kBetOne);
    EXPECT_EQ(with.observed(false), without.observed(false));
}

// Every object of the layer is named as such, has an empty box (no press can reach it) and
// lets the scene idle: a screen at rest idles until the same frame with it as without it.
TEST(FxLayer, ObjectsAreNamedBoxlessAndLeaveIdlingAsItWas) {
    for (const bool game : {false, true}) {
        Fx with, without;
        for (Fx* t : {&with, &without}) game ? t->enterGameScreen() : t->openLobby();
        int effects = 0;
        for (const platform::Object* o : with.world.scene.objects()) {
            if (!o->cosmetic()) continue;
            ++effects;
            EXPECT_TRUE(isFx(*o)) << o->name();
            EXPECT_EQ(o->w * o->h, 0) << o->name();
        }
        EXPECT_GT(effects, 0);
        without.removeLayer();
        with.harness.runFrame();
        ASSERT_TRUE(with.world.scene.idleUntil().has_value());
        EXPECT_EQ(with.world.scene.idleUntil(), without.world.scene.idleUntil());
        // The window wakes for the layer's next beat, a few times a second.
        const std::uint64_t next = fx::nextChange(with.world.scene);
        EXPECT_GT(next, with.harness.frame());
        EXPECT_LE(next, with.harness.frame() + fx::kBeatFrames);
    }
}

// A held button shows a pressed look, gone with the finger.
TEST(FxPressedLook, FollowsTheHeldButton) {
    Fx t;
    t.enterGameScreen();
    t.press(layout::kBetOne);
    t.harness.runFrames(3);
    const auto shades = t.sprites(Picture::FxPressed);
    ASSERT_EQ(shades.size(), 1u);
    EXPECT_EQ(shades[0].x, layout::kBetOne.x);
    EXPECT_EQ(shades[0].y, layout::kBetOne.y);
    t.harness.release();
    t.harness.runFrame();
    EXPECT_TRUE(t.sprites(Picture::FxPressed).empty());
}

}  // namespace
