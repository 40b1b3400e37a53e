/*
 * Plays randomly configured games on a GameTable and checks the record through a callback that the
 * harness runs after each frame. RapidCheck picks the settings, and the seed feeds both the
 * table's random source and the choice of spots. The callback and both loops share one string, so
 * the first broken rule stops play and is what the last assertion shows.
 */
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "ads/ad_overlay.h"
#include "game/invariants.h"
#include "tests/support/game_table.h"

namespace {

using testing_support::GameTable;

// Random games with random spots, bets, speeds and denominations, played on the seeded random
// source; every invariant of the record holds after every frame.
TEST(GameProperty, InvariantsHoldAfterEveryFrameOfRandomGames) {
    const bool ok = rc::check([] {
        const auto seed = *rc::gen::arbitrary<std::uint32_t>();
        // The upper end of inRange is exclusive: 3 to 10 spots, bets of 1 to 10, speeds of 1 to 3
        // and at most 24 games.
        const int spots = *rc::gen::inRange(3, 11);
        const int bet = *rc::gen::inRange(1, 11);
        const int speed = *rc::gen::inRange(1, 4);
        const int denom = *rc::gen::element(25, 50, 100, 200, 500, 1000, 2500);
        const double credit = *rc::gen::element(0.0, 250.0, 499.75, 500.0, 5000.0, 123456.5);
        const int games = *rc::gen::inRange(1, 25);

        GameTable t({}, bet, denom);
        t.random.seed(seed);
        t.s().speedpick = speed;
        t.s().credit = credit;
        std::vector<int> numbers(80);
        std::iota(numbers.begin(), numbers.end(), 1);
        std::shuffle(numbers.begin(), numbers.end(), std::mt19937(seed));
        // The first entries of a shuffled 1 to 80 are distinct, so the marks number exactly
        // numberspicked.
        for (int i = 0; i < spots; ++i)
            t.s().n[numbers[static_cast<std::size_t>(i)]] = core::SpotMarked;
        t.s().numberspicked = spots;
        std::string broken;
        t.harness.setAfterFrame([&] {
            if (broken.empty()) broken = game::brokenInvariant(t.world);
        });
        for (int g = 0; g < games && broken.empty(); ++g) {
            t.pressStart();
            RC_ASSERT(t.harness.runUntil(
                [&] {
                    // Taps the centre of the continue button over two frames, so that an overlay
                    // does not hold up the game.
                    if (ads::overlayUp(t.world) && t.world.scene.exists<ads::AdContinue>()) {
                        const auto& b = core::layout::kAdContinue;
                        t.world.scene.queue({platform::InputEvent::Kind::Press, b.centreX(),
                                             b.centreY(), t.harness.frame() + 1});
                        t.world.scene.queue(
                            {platform::InputEvent::Kind::Release, 0, 0, t.harness.frame() + 2});
                    }
                    return t.s().ispicking == 0 || !broken.empty();
                },
                40000));
        }
        RC_ASSERT(broken == std::string());
    });
    EXPECT_TRUE(ok);
}

}  // namespace
