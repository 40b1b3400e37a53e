/*
 * Plays whole games on a GameTable and checks what START takes and what the settlement pays,
 * counts, saves and shows. The balls are scripted first, then START is pressed and the harness
 * runs until the game is settled or finished. Bets and pays are counted in credits, balances and
 * statistics in money, at 25 cents a credit unless a case sets another denomination. The expected
 * amounts are multiples of 0.25, which a double holds exactly, so they can be compared for
 * equality.
 */
#include <gtest/gtest.h>

#include "ads/ad_overlay.h"
#include "game/crown.h"
#include "game/curtains.h"
#include "tests/support/game_table.h"

namespace {

using core::SoundId;
using testing_support::GameTable;
using testing_support::id;

// Keeps the order of the writes and any duplicates, so a comparison also fixes the order in which
// keys are saved; the values are left out.
std::vector<std::string> keysOf(const platform::RecordingStore::Moment& m) {
    std::vector<std::string> keys;
    for (const auto& w : m) keys.push_back(w.key);
    return keys;
}

// Positions come in the order the scene visits the crowns. The tests rely on it: the crown beside
// the label is first, the one on the board second.
std::vector<std::pair<double, double>> crownPositions(core::World& world) {
    std::vector<std::pair<double, double>> at;
    world.scene.each<game::Crown>([&](game::Crown& c) { at.emplace_back(c.x, c.y); });
    return at;
}

TEST(Settlement, AWinWithoutBonusPaysSavesAndFinishes) {
    GameTable t({1, 2, 3, 4, 5}, 2);
    t.script(t.draw({1, 2, 3}, 40));  // three hits; the last ball, 40, is not marked
    t.pressStart();
    // The wager is 2 x 0.25 = 0.50, taken and saved at START; 4999.50 / 0.25 = 19998 credits.
    EXPECT_EQ(t.s().credit, 4999.5);
    EXPECT_EQ(t.s().credits, 19998);
    EXPECT_EQ(t.stored("fakemoney", "credit"), 4999.5);
    EXPECT_EQ(t.s().session, 0.5);
    EXPECT_EQ(t.s().sessionwagered, 0.5);
    // START has already saved the wager, so the recorder is emptied here to leave the settlement's
    // writes alone to be counted.
    t.store.clearMoments();
    t.sound.clear();
    ASSERT_TRUE(t.runUntilSettled());

    EXPECT_EQ(t.s().paid, 6);  // 2 x 3
    // The 6 credits are worth 1.50: 4999.50 + 1.50 = 5001, or 20004 credits. bestwin and
    // sessionmoney take the whole pay, while overall and ball5 take it less the wager, 1.50 - 0.50
    // = 1.
    EXPECT_EQ(t.s().credit, 5001);
    EXPECT_EQ(t.s().credits, 20004);
    EXPECT_EQ(t.s().wins, 1);
    EXPECT_EQ(t.s().bestwin, 1.5);
    EXPECT_EQ(t.s().overall, 1);
    EXPECT_EQ(t.s().ball5, 1);
    EXPECT_EQ(t.s().sessionmoney, 1.5);
    EXPECT_EQ(t.s().ispicking, 0);
    EXPECT_EQ(t.s().gameover, 1);
    EXPECT_EQ(t.s().runthru, 0);
    EXPECT_EQ(t.s().z, (std::array<double, 21>{}));
    EXPECT_EQ(t.sounds().back(), id(SoundId::Win));
    ASSERT_EQ(t.store.moments().size(), 1u);
    EXPECT_EQ(keysOf(t.store.moments()[0]),
              (std::vector<std::string>{"credit", "wins", "bestwin", "overall", "ball5"}));
    EXPECT_EQ(t.stored("fakemoney", "credit"), 5001);
    EXPECT_EQ(crownPositions(t.world),
              (std::vector<std::pair<double, double>>{{64, 395}, {869, 280}}));
    // The board's crown knows the spot it stands on; the one beside the label stands on none.
    std::vector<int> spots;
    t.world.scene.each<game::Crown>([&](game::Crown& c) { spots.push_back(c.spot); });
    EXPECT_EQ(spots, (std::vector<int>{0, 40}));
    EXPECT_FALSE(game::curtainUp(t.world));
}

// Cells are 65 apart across and 50 down, ten to a row, with a wider step of 80 between the fourth
// and fifth rows. Spot 57 is the seventh in the sixth row: x = 284 + 6 x 65 = 674, y = 360 + 50 =
// 410.
TEST(Settlement, MarkersStandOnTheCellOfTheLastBall) {
    const std::pair<int, std::pair<double, double>> cases[] = {
        {1, {284, 130}}, {40, {869, 280}}, {41, {284, 360}}, {80, {869, 510}}, {57, {674, 410}}};
    for (const auto& [last, at] : cases) {
        GameTable t({11, 12, 13}, 1);
        t.playGame(t.draw({}, last));
        ASSERT_EQ(crownPositions(t.world).size(), 2u);
        EXPECT_EQ(crownPositions(t.world)[1], at) << last;
    }
}

// Each bet is 4 credits, so a loss costs 1.00. The key zerohits is written even when its count
// stays 0, as with one hit on three spots. On ten spots ball10h0 counts the losing game whether it
// had three hits or none, whereas zerohits needs a game without a hit.
TEST(Settlement, LossesCountAndSaveTheirKeys) {
    struct Case {
        std::vector<int> spots;
        std::vector<int> hits;
        std::vector<std::string> keys;
        double zerohits, ball10h0, ball10games;
    };
    const Case cases[] = {
        {{1, 2, 3}, {1}, {"losses", "overall", "zerohits", "ball3"}, 0, 0, 0},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, {"losses", "overall", "zerohits", "ball9"}, 1, 0, 0},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {1, 2, 3},
         {"losses", "overall", "zerohits", "ball10", "ball10h0", "ball10games"},
         0,
         1,
         1},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {},
         {"losses", "overall", "zerohits", "ball10", "ball10h0", "ball10games"},
         1,
         1,
         1},
    };
    for (const Case& c : cases) {
        // The table starts without spots, so the marks have to be set in three places that must
        // agree: the record's spots, their count and the table's own list.
        GameTable t({}, 4);
        for (int k : c.spots) t.s().n[k] = core::SpotMarked;
        t.s().numberspicked = static_cast<double>(c.spots.size());
        t.marked = c.spots;
        t.script(t.draw(c.hits, 80));
        t.pressStart();
        // Drops what START saved; otherwise the settlement would not be the single moment expected
        // below.
        t.store.clearMoments();
        ASSERT_TRUE(t.runUntilFinished());
        EXPECT_EQ(t.s().losses, 1);
        EXPECT_EQ(t.s().wins, 0);
        EXPECT_EQ(t.s().overall, -1);
        EXPECT_EQ(t.s().spotNet(static_cast<int>(c.spots.size())), -1);
        EXPECT_EQ(t.s().zerohits, c.zerohits);
        EXPECT_EQ(t.s().ball10h0, c.ball10h0);
        EXPECT_EQ(t.s().ball10games, c.ball10games);
        EXPECT_EQ(t.s().credit, 4999);
        EXPECT_EQ(t.s().sessionmoney, 0);
        EXPECT_EQ(t.s().spincount, 1);
        ASSERT_EQ(t.store.moments().size(), 1u);
        EXPECT_EQ(keysOf(t.store.moments()[0]), c.keys);
        EXPECT_EQ(t.stored("fakemoney", "zerohits"), c.zerohits);
    }
}

// Seven hits raise ball10h7 alone, yet the counters for four to ten hits are all written,
// unchanged ones included.
TEST(Settlement, TenSpotWinsCountTheirHitsAndWriteAllSevenCounters) {
    GameTable t({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1);
    t.script(t.draw({1, 2, 3, 4, 5, 6, 7}, 80));
    t.pressStart();
    t.store.clearMoments();
    ASSERT_TRUE(t.runUntilFinished());
    EXPECT_EQ(t.s().paid, 30);
    EXPECT_EQ(t.s().ball10h7, 1);
    EXPECT_EQ(t.s().ball10games, 1);
    EXPECT_EQ(t.s().ball10h4 + t.s().ball10h5 + t.s().ball10h6 + t.s().ball10h8 + t.s().ball10h9 +
                  t.s().ball10h10,
              0);
    EXPECT_EQ(keysOf(t.store.moments()[0]),
              (std::vector<std::string>{"credit", "wins", "bestwin", "overall", "ball10",
                                        "ball10games", "ball10h4", "ball10h5", "ball10h6",
                                        "ball10h7", "ball10h8", "ball10h9", "ball10h10"}));
}

// The bet of 3 credits comes back as a pay of 3: the balance returns to 5000 and both nets stay at
// 0, but wins still goes up.
TEST(Settlement, AWinThatNetsNothingStillCountsAsAWin) {
    GameTable t({1, 2, 3, 4}, 3);
    t.playGame(t.draw({1, 2}, 80));
    EXPECT_EQ(t.s().wins, 1);
    EXPECT_EQ(t.s().paid, 3);
    EXPECT_EQ(t.s().overall, 0);
    EXPECT_EQ(t.s().ball4, 0);
    EXPECT_EQ(t.s().credit, 5000);
}

// A balance below 500 gets 5000 added before the wager is taken; exactly 500 gets nothing, so 500
// - 250 = 250. A negative balance can need several top-ups: -12000 + 3 x 5000 - 0.25 = 2999.75. At
// -1e300 adding 5000 would not change the double at all, and the expected result is that of a
// balance of 0.
TEST(Start, TopsUpALowBalanceBeforeTheWager) {
    struct Case {
        double credit, bet, denom, after;
    };
    for (Case c : {Case{499.75, 10, 25, 499.75 + 5000 - 2.5}, Case{500, 10, 2500, 250},
                   Case{250, 10, 2500, 5000}, Case{0, 1, 25, 4999.75}, Case{-12000, 1, 25, 2999.75},
                   Case{-1e300, 1, 25, 4999.75}}) {
        GameTable t({1, 2, 3}, c.bet, c.denom);
        t.s().credit = c.credit;
        t.script(t.draw({}, 80));
        t.pressStart();
        EXPECT_EQ(t.s().credit, c.after) << c.credit;
        EXPECT_EQ(t.stored("fakemoney", "credit"), c.after);
        EXPECT_GE(t.s().credit, 0);
    }
}

// The second START turns hit spots back into marked ones, empties the drawn ones and removes both
// crowns. session adds up the wagers, 0.50 + 0.50 = 1.
TEST(Start, AgainAfterAGameKeepsMarksAndBetAndClearsTheDraw) {
    GameTable t({1, 2, 3, 4, 5}, 2);
    t.playGame(t.draw({1, 2, 3}, 40));
    ASSERT_EQ(t.s().spot(1), core::SpotHit);
    ASSERT_EQ(t.s().spot(40), core::SpotDrawn);
    t.script(t.draw({}, 79));
    t.pressStart();
    EXPECT_EQ(t.s().spot(1), core::SpotMarked);
    EXPECT_EQ(t.s().spot(4), core::SpotMarked);
    EXPECT_EQ(t.s().spot(40), core::SpotEmpty);
    EXPECT_EQ(t.s().hit, 0);
    EXPECT_EQ(t.s().paid, 0);
    EXPECT_EQ(t.s().bet, 2);
    EXPECT_EQ(crownPositions(t.world).size(), 0u);
    EXPECT_EQ(t.s().session, 1);
}

// START is pressed four times: with two marks, with three marks but no bet, with both in order,
// and again while that game runs. Only the third press is accepted.
TEST(Start, RefusedWithoutABetEnoughMarksOrDuringAGame) {
    GameTable t({1, 2}, 1);
    t.pressStart();
    EXPECT_EQ(t.s().ispicking, 0);
    EXPECT_EQ(t.start->shownFrame(), 1);
    t.s().n[3] = core::SpotMarked;
    t.s().numberspicked = 3;
    t.s().bet = 0;
    t.pressStart();
    EXPECT_EQ(t.s().ispicking, 0);
    t.s().bet = 1;
    // The button needs a frame to take up the changed record before it shows frame 0, its look
    // when a game can start.
    t.harness.runFrame();
    EXPECT_EQ(t.start->shownFrame(), 0);
    t.script(t.draw({}, 80));
    t.pressStart();
    const double credit = t.s().credit;
    t.pressStart();
    EXPECT_EQ(t.s().credit, credit);
    EXPECT_EQ(t.start->shownFrame(), 1);
    // One sound for four presses: the accepted START makes it and the refused ones add none.
    EXPECT_TRUE(t.sounds() == std::vector<int>{id(SoundId::MenuSelect)});
}

}  // namespace
