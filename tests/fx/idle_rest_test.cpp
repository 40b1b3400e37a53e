// The idle motion's rest as the window keeps it, by its wall clock (World::rest.since): from
// the frame the rest is set, the sign's ring and a closed curtain's sparkles keep the looks
// they had and the layer asks for no frame.
#include <gtest/gtest.h>

#include <string>

#include "fx/effect.h"
#include "game/curtains.h"
#include "tests/fx/fx_fixture.h"

namespace {

using core::Picture;
using testing_support::Fx;
using Clock = core::World::IdleRest::Clock;

// The frames of the ring and the sparkles drawn in the last frame, in order.
std::string idleLooks(const Fx& t) {
    std::string out;
    for (Picture p : {Picture::FxBulbRing, Picture::FxSparkle})
        for (const auto& c : t.sprites(p))
            out += std::to_string(c.frame) + "@" + std::to_string(c.x) + " ";
    return out;
}

TEST(FxIdleRest, ByTheWallClockAClosedCurtainAndTheSignKeepTheirLooks) {
    for (const bool resting : {true, false}) {
        SCOPED_TRACE(resting ? "resting" : "moving");
        Fx t;
        t.world.rest.clock = Clock::Wall;
        t.enterGameScreen();
        t.placeBet(10);
        t.mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        ASSERT_TRUE(t.playIntoAPayingBonus());
        while (!game::curtainClosed(t.world)) t.harness.runFrame();
        ASSERT_FALSE(t.sprites(Picture::FxSparkle).empty());
        if (resting) t.world.rest.since = t.world.scene.frame();
        const std::string first = idleLooks(t);
        int closedFrames = 0, changed = 0;
        while (game::curtainClosed(t.world)) {
            ++closedFrames;
            if (resting) {
                EXPECT_GT(fx::nextChange(t.world.scene), t.world.scene.frame() + fx::kBeatFrames);
            }
            t.harness.runFrame();
            changed += game::curtainClosed(t.world) && idleLooks(t) != first;
        }
        ASSERT_GT(closedFrames, 2 * fx::kBeatFrames) << "the doors hold for beats";
        if (resting) {
            EXPECT_EQ(changed, 0);
        } else {
            EXPECT_GT(changed, 0);
        }
    }
}

}  // namespace
