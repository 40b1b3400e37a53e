// The help and statistics screens as panels over the lobby and the game screen: what they
// show, how their own controls choose, and that they change nothing of the game.
#include <gtest/gtest.h>

#include <cstring>

#include "screens/help_panel.h"
#include "screens/help_view.h"
#include "screens/panels.h"
#include "screens/stats_panel.h"
#include "tests/support/game_fixture.h"

namespace {

using screens::PanelKey;
using screens::PanelKind;
using testing_support::GameFixture;

struct Panels : GameFixture {
    // A game screen with a bet of 4 and seven spots marked.
    void readyBoard() {
        enterGameScreen();
        placeBet(4);
        mark({1, 2, 3, 4, 5, 6, 7});
        harness.runFrame();
    }
    bool recordIs(const core::GameState& before) {
        return std::memcmp(&before, &s(), sizeof before) == 0;
    }
    screens::HelpPanel* help() { return world.scene.find<screens::HelpPanel>(); }
};

TEST(InfoPanels, HelpOpensOnTheMarkedCountAndItsPlatesAndArrowsChooseAnother) {
    Panels t;
    t.readyBoard();
    const core::GameState before = t.s();
    const std::size_t moments = t.store.moments().size();
    ASSERT_TRUE(screens::togglePanel(t.world, PanelKind::Help));
    t.harness.runFrame();
    ASSERT_NE(t.help(), nullptr);
    EXPECT_EQ(t.help()->spots(), 7);
    EXPECT_NE(t.canvas.findText("AT BET 4"), nullptr);
    EXPECT_NE(t.canvas.findText("28"), nullptr);  // 5 of 7 pay 7 a credit
    const core::layout::Rect card = t.help()->card();
    // The plates stand over the board's first row: a press chooses, and no spot takes it.
    for (int spots : {3, 10, 6}) {
        t.tap(screens::helpSelectorPlate(card, spots));
        EXPECT_EQ(t.help()->spots(), spots);
    }
    t.harness.runFrame();
    EXPECT_NE(t.canvas.findText("6 SPOTS"), nullptr);
    const std::pair<PanelKey, int> keys[] = {
        {PanelKey::Right, 7}, {PanelKey::Right, 8}, {PanelKey::Left, 7}};
    for (const auto& [key, spots] : keys) {
        EXPECT_TRUE(screens::panelKey(t.world, key));
        EXPECT_EQ(t.help()->spots(), spots);
    }
    for (int i = 0; i < 9; ++i) screens::panelKey(t.world, PanelKey::Left);
    EXPECT_EQ(t.help()->spots(), 3);
    for (int i = 0; i < 9; ++i) screens::panelKey(t.world, PanelKey::Right);
    EXPECT_EQ(t.help()->spots(), 10);

    t.harness.back();
    t.harness.runFrame();
    EXPECT_EQ(t.help(), nullptr);
    EXPECT_EQ(t.screen(), "ClassicRoom");
    EXPECT_TRUE(t.recordIs(before));
    EXPECT_EQ(t.store.moments().size(), moments);
}

TEST(InfoPanels, HelpInTheLobbyHasNoBetColumnAndOpensOnTen) {
    Panels t;
    t.openLobby();
    ASSERT_TRUE(screens::togglePanel(t.world, PanelKind::Help));
    t.harness.runFrame();
    ASSERT_NE(t.help(), nullptr);
    EXPECT_EQ(t.help()->spots(), 10);
    EXPECT_NE(t.canvas.findText("1 in 8,911,711"), nullptr);
    for (const auto& call : t.canvas.texts()) EXPECT_NE(call.text.rfind("AT BET", 0), 0U);
}

TEST(InfoPanels, StatisticsShowTheRecordAndLeaveItAsItWas) {
    Panels t;
    t.readyBoard();
    t.playGame(t.balls({1, 2, 3, 4}, 80));
    ASSERT_EQ(t.s().wins, 1);
    t.harness.runFrames(10);
    const core::GameState before = t.s();
    const std::size_t moments = t.store.moments().size();
    ASSERT_TRUE(screens::togglePanel(t.world, PanelKind::Stats));
    t.harness.runFrame();
    ASSERT_TRUE(t.world.scene.exists<screens::StatsPanel>());
    EXPECT_NE(t.canvas.findText("1 (100.0%)"), nullptr);
    EXPECT_NE(t.canvas.findText("STATISTICS"), nullptr);
    // A press inside the card does nothing; the button again closes it.
    t.tap({480, 320, 1, 1});
    EXPECT_TRUE(t.world.scene.exists<screens::StatsPanel>());
    EXPECT_TRUE(screens::togglePanel(t.world, PanelKind::Stats));
    t.harness.runFrame();
    EXPECT_FALSE(t.world.scene.exists<screens::StatsPanel>());
    EXPECT_TRUE(t.recordIs(before));
    EXPECT_EQ(t.store.moments().size(), moments);
}

}  // namespace
