// The idle motion's rest over the whole program, headless and frame-exact: a minute of frames
// after the last touch or key the sign's chase and START's pulse keep their look and ask for
// no frame (the rules' own motion goes on), any input wakes them, and the game played is the
// same, frame for frame, with the rest and without it.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/layout.h"
#include "fx/effect.h"
#include "fx/rest.h"
#include "tests/app/resting_program.h"
#include "tests/support/frame_hash.h"

namespace {

using namespace app_testing;
namespace layout = core::layout;
using platform::InputEvent;
using platform::Key;

// One run of the program: the rests it watched, its frames' hashes (the record and every
// object, the cosmetic ones included), and the next change the layer asked for at each rest's
// end.
struct Played {
    std::deque<Rest> rests;
    std::vector<std::uint64_t> hashes;
    // At each rest's end: frames to the layer's next change, kNever for none.
    std::vector<std::uint64_t> askedAtRest;
    std::string sounds;
    std::vector<std::string> saves;
};

// The lobby, the game screen with START ready and after a game, each left untouched past a
// minute; woken by a pointer's move in the lobby and an arrow key on the game screen.
Played play(bool idleRest) {
    Program p(false, 21, idleRest);
    Played run;
    p.harness.setAfterFrame([&] {
        if (p.watching) p.watching->frames.push_back(drawingOf(p.canvas, p.lobby()));
        run.hashes.push_back(frameHash(p.world(), testing_support::HashedObjects::All));
    });
    // The frames left until a minute after the last input, then `name` watched for `frames`.
    const auto untouched = [&](const std::string& name, int frames) {
        const std::uint64_t rest = p.world().scene.lastInputFrame() + fx::kRestFrames;
        p.harness.runFrames(static_cast<int>(rest - 90 - p.harness.frame()));
        p.rest(name + ", its last moving frames", 90);
        p.rest(name + ", resting", frames);
        const std::uint64_t next = fx::nextChange(p.world().scene);
        run.askedAtRest.push_back(next == fx::kNever ? next : next - p.harness.frame());
    };
    untouched("lobby", 600);
    p.world().scene.queue({InputEvent::Kind::Move, 5, 5, p.harness.frame() + 1});
    p.rest("lobby, after a move", 60);
    p.tap(layout::kPlay);
    p.mark({1, 2, 3, 4, 5});
    untouched("START ready", 300);
    p.key(Key::Right);
    p.rest("START ready, after a key", 60);
    p.playTicket();
    untouched("after a game", 300);
    run.rests = p.rests;
    run.sounds = p.sounds();
    run.saves = p.saves;
    return run;
}

bool resting(const Rest& rest) {
    return rest.name.ends_with(", resting");
}

TEST(IdleRest, AMinuteUntouchedStillsTheIdleMotionAndInputWakesIt) {
    const Played run = play(true);
    ASSERT_EQ(run.rests.size(), 8u);
    for (const Rest& rest : run.rests) {
        SCOPED_TRACE(rest.name);
        if (resting(rest))
            EXPECT_EQ(motionIn(rest), "");
        else
            EXPECT_NE(motionIn(rest), "") << "the idle motion moves";
    }
    // At rest the lobby asks for no frame; the game screen's next is the session's clock, a
    // minute away, not a beat.
    ASSERT_EQ(run.askedAtRest.size(), 3u);
    EXPECT_EQ(run.askedAtRest[0], fx::kNever) << "the lobby at rest asks for no frame";
    for (std::size_t i = 1; i < run.askedAtRest.size(); ++i)
        EXPECT_GT(run.askedAtRest[i], static_cast<std::uint64_t>(fx::kBeatFrames));
}

TEST(IdleRest, TheGameIsTheSameWithAndWithoutTheRest) {
    const Played rested = play(true);
    const Played moving = play(false);
    ASSERT_EQ(rested.hashes.size(), moving.hashes.size());
    for (std::size_t i = 0; i < rested.hashes.size(); ++i)
        ASSERT_EQ(rested.hashes[i], moving.hashes[i]) << "frame " << i + 1;
    EXPECT_EQ(rested.sounds, moving.sounds);
    EXPECT_EQ(rested.saves, moving.saves);
    // Without the rest the same stretches move.
    for (const Rest& rest : moving.rests) {
        SCOPED_TRACE(rest.name);
        EXPECT_NE(motionIn(rest), "");
    }
}

}  // namespace
