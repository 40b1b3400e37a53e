/*
 * Runs the simulator on fixed seeds and checks what it tallies rather than how it plays. Two tests
 * go through simulate: one repeats a run and judges its figures, the other spoils the game state
 * after a frame and expects a fault to be reported. The idle-frame test drives GamePlayer
 * directly, because it also compares the record left behind. The last test checks only how games
 * and seeds are shared out over threads.
 */
#include "app/sim/simulation.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "app/sim/game_player.h"
#include "app/sim/play_report.h"
#include "core/game_state.h"

namespace {

using sim::Tally;

// Callers may override fields of the returned setup before running it; the bet of 3 and the ten
// spots are repeated by hand where the tally is judged.
sim::SimulationSetup tenSpots(std::uint64_t games, std::uint64_t seed) {
    sim::SimulationSetup setup;
    setup.games = games;
    setup.threads = 2;
    setup.seed = seed;
    setup.player.quickPickSpots = 10;
    setup.player.bet = 3;
    return setup;
}

// What every run must add up to, whatever the seed.
void expectConsistent(const Tally& t, std::uint64_t games, std::uint64_t bet) {
    EXPECT_EQ(t.faults, 0u) << t.firstFault;
    EXPECT_EQ(t.games, games);
    EXPECT_EQ(t.wagered, games * bet);
    // One entry a paid game: the hits of free plays are not counted here, or the sum would exceed
    // games.
    EXPECT_EQ(std::accumulate(t.hits.begin(), t.hits.end(), std::uint64_t{0}), games);
    // A bonus gives exactly 12 free plays, each a draw of 20 numbers. With 100 games and 2 bonuses
    // that is 24 free plays, 124 draws and 2480 numbers drawn.
    EXPECT_EQ(t.freePlays, 12 * t.bonuses);
    EXPECT_EQ(t.draws, t.games + t.freePlays);
    EXPECT_EQ(std::accumulate(t.drawn.begin(), t.drawn.end(), std::uint64_t{0}), 20 * t.draws);
    EXPECT_EQ(t.paid, t.basePaid + t.freePlayPaid);
}

TEST(Simulation, AFixedSeedGivesTheSameGamesAndFiguresInsideTheirIntervals) {
    const sim::SimulationResult first = sim::simulate(tenSpots(2000, 20240601));
    const sim::SimulationResult again = sim::simulate(tenSpots(2000, 20240601));
    expectConsistent(first.tally, 2000, 3);
    // Both runs use two threads, so equality also requires that the merged tally not depend on
    // which thread finishes first.
    EXPECT_EQ(first.tally, again.tally);
    // With no bonus in the run, the free play checks would pass as 0 == 12 * 0.
    EXPECT_GT(first.tally.bonuses, 0u);
    EXPECT_GT(first.tally.adOverlays, 0u);

    sim::RunInfo run;
    run.spots = 10;
    run.bet = 3;
    const sim::PlayReport report = sim::judge(first.tally, run);
    for (const sim::Figure& f : report.figures)
        EXPECT_TRUE(f.inside()) << f.name << " " << f.measured << " vs " << f.exact;
    // The seed is fixed, so these outcomes do not vary between runs. A change in how random
    // numbers are consumed gives a new sample, though, which can miss a limit by chance.
    EXPECT_GT(report.hitTest.pValue, 0.001);
    EXPECT_GT(report.numberTest.pValue, 0.001);

    const sim::SimulationResult other = sim::simulate(tenSpots(2000, 7));
    EXPECT_NE(first.tally.drawn, other.tally.drawn);
}

// Neither skipping idle frames nor leaving the controls' looks unchosen may change anything a
// game does: not the draws, not the pays, not the frame on which anything happens, not the
// record left behind. Each way is played against every frame run with its looks, as a window
// plays it.
TEST(Simulation, SkippingIdleFramesAndLeavingLooksOutChangeNothing) {
    struct Case {
        const char* name;
        std::vector<int> spotList;
        int quickPick;
        int bet;
        int speed;
    };
    const Case cases[] = {
        {"fixed spots", {3, 17, 22, 41, 58, 60, 79}, 0, 10, 1},
        {"quick pick", {}, 10, 2, 3},
    };
    struct Way {
        bool skipIdle;
        bool looks;
    };
    const Way reference{false, true};
    const Way ways[] = {{true, false}, {true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Plays 250 games on one robot, so state carries over from game to game, then flattens its
        // final record into one vector. Two ways of playing agree only if their tallies and these
        // vectors match.
        const auto play = [&c](Way way, Tally& tally, std::vector<double>& record) {
            sim::PlayerSetup setup;
            setup.seed = 99;
            setup.spotList = c.spotList;
            setup.quickPickSpots = c.quickPick;
            setup.bet = c.bet;
            setup.speed = c.speed;
            setup.skipIdle = way.skipIdle;
            setup.looks = way.looks;
            sim::GamePlayer robot(setup);
            for (int g = 0; g < 250; ++g) robot.playGame(tally);
            for (const auto& field : core::scalarFields())
                record.push_back(robot.record().*field.member);
            for (const auto& array : core::arrayFields()) {
                core::GameState s = robot.record();
                const double* values = array.data(s);
                // Takes elements 1 to array.size; element 0 is left out of the comparison.
                record.insert(record.end(), values + 1, values + 1 + array.size);
            }
            // The frame number goes last, so a way that ends on a different frame fails even if
            // its record is the same.
            record.push_back(static_cast<double>(robot.frame()));
        };
        Tally every;
        std::vector<double> everyRecord;
        play(reference, every, everyRecord);
        EXPECT_EQ(every.faults, 0u) << every.firstFault;
        EXPECT_GT(every.bonuses, 0u);
        EXPECT_GT(every.adOverlays, 0u);
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.skipIdle ? "idle frames skipped" : "every frame") +
                         (way.looks ? ", looks chosen" : ", no looks"));
            Tally tally;
            std::vector<double> record;
            play(way, tally, record);
            // Skipping must run less than a third of the frames: against 9000, at most 2999.
            // Without skipping the count must be equal.
            if (way.skipIdle)
                EXPECT_LT(tally.framesRun * 3, every.framesRun);
            else
                EXPECT_EQ(tally.framesRun, every.framesRun);
            // framesRun is the one figure allowed to differ, so it is levelled before the whole
            // tallies are compared.
            tally.framesRun = every.framesRun;
            EXPECT_EQ(tally, every);
            EXPECT_EQ(record, everyRecord);
        }
    }
}

TEST(Simulation, ReportsGamesThatBreakTheRules) {
    struct Case {
        const char* name;
        // Changes the state in place through the player's afterFrame hook; fault is a piece of
        // text that firstFault must contain.
        std::function<void(core::GameState&)> tamper;
        const char* fault;
    };
    const Case cases[] = {
        {"a ball drawn twice",
         [](core::GameState& s) {
             // Repeating this on later frames changes nothing more, unlike the pay below, which
             // grows by 1 at each call that meets its condition.
             if (s.gameover == 1 && s.z[20] != 0) s.z[2] = s.z[1];
         },
         "twice"},
        {"a pay off the table",
         [](core::GameState& s) {
             if (s.gameover == 1 && s.bonusauto == 0 && s.paid > 0 && s.ispicking == 0) s.paid += 1;
         },
         "paid"},
    };
    for (const Case& c : cases) {
        sim::SimulationSetup setup = tenSpots(200, 5);
        setup.threads = 1;
        setup.player.afterFrame = c.tamper;
        const Tally t = sim::simulate(setup).tally;
        EXPECT_GT(t.faults, 0u) << c.name;
        EXPECT_NE(t.firstFault.find(c.fault), std::string::npos) << c.name << ": " << t.firstFault;
    }
}

TEST(Simulation, SplitsGamesAndSeedsOverThreads) {
    // No games, fewer games than threads, an even split, and a remainder: 1000001 is 15 * 66666 +
    // 11.
    for (std::uint64_t total : {0, 1, 14, 15, 1000001}) {
        std::uint64_t sum = 0;
        for (int i = 0; i < 15; ++i) sum += sim::threadGames(total, 15, i);
        EXPECT_EQ(sum, total);
        // The subtraction is unsigned: if the last thread got more than the first, it would wrap
        // to a huge number and fail.
        EXPECT_LE(sim::threadGames(total, 15, 0) - sim::threadGames(total, 15, 14), 1u);
    }
    // The set drops duplicates, so its size shows a clash. Adding the index to the seed would
    // fail: seed 0 on thread 1 would equal seed 1 on thread 0.
    std::set<std::uint64_t> seeds;
    for (std::uint64_t seed : {0, 1, 2})
        for (int i = 0; i < 64; ++i) seeds.insert(sim::threadSeed(seed, i));
    EXPECT_EQ(seeds.size(), 3u * 64u);
}

}  // namespace
