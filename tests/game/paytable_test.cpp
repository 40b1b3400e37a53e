/*
 * Pins the paytable to literal values: multipliers for each spot and hit count, winning and
 * jackpot thresholds, settle sounds, pays and the rows listed to the player. The expected figures
 * are written out by hand rather than derived, so a changed table entry shows up as a failure
 * here.
 */
#include "game/paytable.h"

#include <gtest/gtest.h>

namespace {

using core::SoundId;

TEST(Paytable, MultipliersMatchTheTable) {
    // Row s lists the multipliers for 0..s hits.
    const std::vector<std::vector<int>> table = {
        {0, 0, 3, 18},
        {0, 0, 1, 5, 39},
        {0, 0, 0, 3, 23, 225},
        {0, 0, 0, 2, 5, 37, 390},
        {0, 0, 0, 1, 3, 7, 97, 500},
        {0, 0, 0, 0, 3, 10, 60, 200, 1000},
        {0, 0, 0, 0, 2, 5, 10, 100, 200, 1000},
        {0, 0, 0, 0, 1, 3, 5, 30, 160, 1000, 2000},
    };
    // Row 0 belongs to 3 spots, hence the offset.
    for (int spots = 3; spots <= 10; ++spots) {
        const auto& row = table[static_cast<std::size_t>(spots - 3)];
        for (int hits = 0; hits <= spots; ++hits) {
            EXPECT_EQ(game::multiplier(spots, hits), row[static_cast<std::size_t>(hits)])
                << spots << " spots, " << hits << " hits";
            // A multiplier above 0 and a won game are the same test.
            EXPECT_EQ(game::isWin(spots, hits), game::multiplier(spots, hits) > 0);
        }
    }
    // Spot counts outside 3 to 10, and more hits than spots, give 0 rather than an error.
    EXPECT_EQ(game::multiplier(2, 2), 0);
    EXPECT_EQ(game::multiplier(11, 5), 0);
    EXPECT_EQ(game::multiplier(5, 6), 0);
}

TEST(Paytable, ThresholdsAndSounds) {
    struct Row {
        int spots, minimumWin, jackpotFrom;
    };
    // A jackpotFrom of 0 marks spot counts with no jackpot: below, 5 of 5 settles with the plain
    // win sound while 6 of 6 gets the jackpot one.
    for (Row r : {Row{3, 2, 0}, Row{4, 2, 0}, Row{5, 3, 0}, Row{6, 3, 6}, Row{7, 3, 7},
                  Row{8, 4, 8}, Row{9, 4, 9}, Row{10, 4, 9}}) {
        EXPECT_EQ(game::minimumWinningHits(r.spots), r.minimumWin);
        EXPECT_EQ(game::jackpotFrom(r.spots), r.jackpotFrom);
    }
    struct Sound {
        int spots, hits;
        SoundId sound;
    };
    for (Sound c :
         {Sound{3, 1, SoundId::Lose}, Sound{3, 3, SoundId::Win}, Sound{4, 2, SoundId::Win},
          Sound{5, 5, SoundId::Win}, Sound{6, 6, SoundId::WinJackpot}, Sound{10, 3, SoundId::Lose},
          Sound{10, 8, SoundId::Win}, Sound{10, 9, SoundId::WinJackpot},
          Sound{10, 10, SoundId::WinJackpot}})
        EXPECT_EQ(game::settleSound(c.spots, c.hits), c.sound) << c.spots << "/" << c.hits;
}

TEST(Paytable, PayAndListing) {
    EXPECT_EQ(game::pay(10, 10, 10, false), 20000);
    // A free play doubles the pay: 10 * 2000 * 2 = 40000.
    EXPECT_EQ(game::pay(10, 10, 10, true), 40000);
    EXPECT_EQ(game::pay(1, 7, 3, true), 2);
    EXPECT_EQ(game::pay(10, 5, 5, true), 10 * 225 * 2);
    EXPECT_EQ(game::pay(3, 4, 2, false), 3);  // a win that nets nothing
    EXPECT_EQ(game::listingRows(2), std::vector<int>{});
    // The listing runs from the smallest winning hit count up to a full hit.
    EXPECT_EQ(game::listingRows(3), (std::vector<int>{2, 3}));
    EXPECT_EQ(game::listingRows(5), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(game::listingRows(10), (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
