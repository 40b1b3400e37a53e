// Turbo runs the game's frames faster than the screen shows them and leaves every frame's
// record as it is at 1x: the draw, the curtains and the free plays take fewer shown frames,
// an ad none fewer.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "ads/ad_overlay.h"
#include "app/lib/journal.h"
#include "keno_source_dir.h"
#include "tests/extras/played_game.h"

namespace {

namespace fs = std::filesystem;
using extras::Turbo;
using testing_support::PlayedGame;

const fs::path kJournals = fs::path(KENO_SOURCE_DIR) / "tests" / "golden" / "journals";

struct Replayed {
    std::vector<std::uint64_t> hashes;  // the record of each frame, the idle frame with it
    int shown = 0;
    int shownInBonus = 0;   // shown frames that ended with free plays under way
    int framesInBonus = 0;  // frames of free plays
};

Replayed replay(const fs::path& file, Turbo turbo) {
    std::ostringstream errors;
    const auto journal = app::readJournalFile(file.string(), errors);
    EXPECT_TRUE(journal) << errors.str();
    if (!journal) return {};
    PlayedGame g(journal->seed.value_or(1));
    g.settings().turbo = turbo;
    Replayed out;
    g.afterFrame = [&] {
        const auto idle = g.world().scene.idleUntil();
        out.hashes.resize(g.frame() + 1);
        out.hashes[g.frame()] = g.hashes[g.frame()] ^ (idle ? *idle * 0x9e3779b97f4a7c15ull : 1);
        if (g.s().bonusauto != 0) ++out.framesInBonus;
    };
    for (const auto& e : journal->events) g.world().scene.queue(e);
    const std::uint64_t last = journal->events.back().frame + 600;
    while (g.frame() < last) {
        g.showFrame();
        if (g.s().bonusauto != 0) ++out.shownInBonus;
    }
    out.hashes.resize(last + 1);  // Instant may run past the end
    out.shown = g.shown;
    return out;
}

TEST(Turbo, EveryFrameIsTheSameAtEverySpeedInFewerShownFrames) {
    for (const char* name : {"bonus-and-ad-overlay.txt", "two-bonuses-ten-spots.txt"}) {
        SCOPED_TRACE(name);
        const Replayed normal = replay(kJournals / name, Turbo::Normal);
        ASSERT_GT(normal.framesInBonus, 0) << "the journal is to hold free plays";
        for (const Turbo turbo : {Turbo::Double, Turbo::Quadruple, Turbo::Instant}) {
            SCOPED_TRACE(static_cast<int>(turbo));
            const Replayed fast = replay(kJournals / name, turbo);
            ASSERT_EQ(fast.hashes.size(), normal.hashes.size());
            for (std::size_t f = 1; f < normal.hashes.size(); ++f)
                ASSERT_EQ(fast.hashes[f], normal.hashes[f]) << "the records part at frame " << f;
            EXPECT_LT(fast.shown, normal.shown);
            if (turbo == Turbo::Instant) {
                // Each bonus ends within the shown frame after the one it began in.
                EXPECT_LE(fast.shownInBonus, 2 * 2);
            } else {
                const int pace = static_cast<int>(turbo);
                EXPECT_NEAR(fast.shownInBonus, normal.framesInBonus / pace, 2);
            }
        }
    }
}

TEST(Turbo, AnAdIsShownFrameByFrame) {
    PlayedGame g(5);
    g.readyTicket(10);
    g.settings().turbo = Turbo::Instant;
    g.settings().stopOnBonus = false;
    g.startRun(100);
    ASSERT_TRUE(g.showUntil([&] { return ads::overlayUp(g.world()); }));
    const std::uint64_t before = g.frame();
    g.showFrames(30);
    EXPECT_EQ(g.frame() - before, 30u);
}

TEST(Turbo, TheTKeyGoesRoundTheSpeeds) {
    PlayedGame g(1);
    g.readyTicket(3);
    for (const Turbo next : {Turbo::Double, Turbo::Quadruple, Turbo::Instant, Turbo::Normal}) {
        g.key(platform::Key::T);
        EXPECT_EQ(g.settings().turbo, next);
    }
}

}  // namespace
