// The largest numbers the save file holds: play from any value the game reads leaves values it
// reads again, exactly.
#include <gtest/gtest.h>

#include "core/save_file.h"
#include "tests/support/game_table.h"

namespace {

using testing_support::GameTable;

constexpr double kTwoTo51 = 2251799813685248.0;

// Every dollar key one below 2^51, then a 10-spot game at the largest bet and denomination
// that pays and starts the free plays, which pay too: the balance and the money sums end
// beyond 2^51, and a fresh start reads each back as it was written, without a word.
TEST(LargestBalance, AWinningBonusGameFromJustBelow2To51ReadsBackExactly) {
    GameTable t({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 2500);
    const std::vector<std::string> dollarKeys = {"credit",       "overall", "bestwin",
                                                 "bonuscredits", "ball10",  "ball10bonusmoney"};
    for (const auto& key : core::saveKeys())
        for (const auto& name : dollarKeys)
            if (name == key.key) t.s().*(key.field) = kTwoTo51 - 1;
    core::recomputeCredits(t.s());
    t.script(t.draw({1, 2, 3, 4}, 5));  // 5 of 10, the last ball a hit
    for (int play = 0; play < 12; ++play) t.script(t.draw({1, 2, 3, 4, 5, 6}, 80));
    t.pressStart();
    ASSERT_TRUE(t.runUntilFinished(40000));
    ASSERT_EQ(t.s().bonuses, 1);
    EXPECT_GT(t.s().credit, kTwoTo51);

    platform::IniFileStore reader(t.folder.path(),
                                  [](const std::string& line) { ADD_FAILURE() << line; });
    reader.open(core::kSaveFileName);
    for (const auto& key : core::saveKeys()) {
        for (const auto& name : dollarKeys) {
            if (name != key.key) continue;
            SCOPED_TRACE(name);
            // bestwin is the largest single pay, not a sum: it stays below.
            if (name != "bestwin") {
                EXPECT_GT(t.s().*(key.field), kTwoTo51);
            }
            EXPECT_EQ(reader.read(key.section, key.key, -1), t.s().*(key.field));
        }
    }
}

}  // namespace
