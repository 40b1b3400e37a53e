// The session's facts: the time played by the frames of a headless run, shown as h:mm and
// changing once a minute, and the net in dollars with START's top-ups left out.
#include "extras/session.h"

#include <gtest/gtest.h>

#include "extras/additions.h"
#include "extras/session_facts.h"
#include "tests/extras/added_game.h"

namespace {

TEST(SessionTexts, TimeIsHoursAndMinutesAndTheNetIsSignedDollars) {
    const std::pair<double, const char*> times[] = {
        {0, "0:00"},    {59.99, "0:00"},       {60, "0:01"}, {3599, "0:59"},
        {3600, "1:00"}, {36000 + 61, "10:01"}, {-5, "0:00"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(extras::playedText(seconds), text);
    const std::pair<double, const char*> nets[] = {{0, "$0.00"},
                                                   {12.5, "+$12.50"},
                                                   {-3.25, "-$3.25"},
                                                   {-0.001, "$0.00"},
                                                   {1234567.75, "+$1234567.75"}};
    for (const auto& [dollars, text] : nets) EXPECT_EQ(extras::netText(dollars), text);
}

struct SessionTest : ::testing::Test {
    extras::SessionFacts* facts() { return g.world().scene.find<extras::SessionFacts>(); }
    testing_support::TempFolder folder;
    extras_testing::AddedGame g{folder.path()};
};

TEST_F(SessionTest, TheGameScreenShowsTheTimeByFramesAndAsksForAFrameOnlyAtEachMinute) {
    g.toGameScreen();
    ASSERT_NE(facts(), nullptr);
    EXPECT_EQ(facts()->text(), "PLAYED 0:00   NET $0.00");
    platform::Scene& scene = g.world().scene;
    const std::uint64_t start = g.world().additions->session.startFrame;
    EXPECT_EQ(facts()->nextChange(scene.frame()), start + 3600);
    g.harness.runFrames(static_cast<int>(start + 3600 - scene.frame() - 1));
    EXPECT_EQ(facts()->text(), "PLAYED 0:00   NET $0.00");
    g.harness.runFrame();
    EXPECT_EQ(facts()->text(), "PLAYED 0:01   NET $0.00");
    EXPECT_EQ(facts()->nextChange(scene.frame()), start + 2 * 3600);
}

TEST(Session, AToppedUpBalanceHasTheNetOfTheSameGamesPlayedFromAnyBalance) {
    // A balance below 500 gets 5000 (once or more) at START; the net leaves that out, so the
    // same games (same seed, same presses) have the same net from any balance.
    auto netFrom = [](double balance, double* topUps) {
        testing_support::TempFolder own;
        extras_testing::AddedGame game(own.path());
        game.world().s.credit = balance;
        extras::beginSession(game.world());
        game.toGameScreen();
        for (int k = 0; k < 3; ++k) game.playOneGame();
        *topUps = game.world().additions->session.topUps;
        return extras::sessionNet(game.world());
    };
    double none = 0;
    const double net = netFrom(20000, &none);
    EXPECT_EQ(none, 0);
    EXPECT_NE(net, 0) << "the seed's games win or lose something";
    const std::pair<double, double> lows[] = {{100, 5000}, {499.75, 5000}, {-7000, 10000}};
    for (const auto& [low, added] : lows) {
        double topUps = 0;
        EXPECT_DOUBLE_EQ(netFrom(low, &topUps), net) << low;
        EXPECT_EQ(topUps, added) << low;
    }
}

}  // namespace
