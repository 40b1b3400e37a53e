// The panels over the lobby and the game screen (recall, help, statistics): where they open,
// how they close, that nothing under them reacts, and what the recall shows.
#include "screens/panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "screens/key_focus.h"
#include "screens/recall_panel.h"
#include "tests/support/game_fixture.h"

namespace {

using screens::PanelKind;
using screens::RecallPanel;
using testing_support::GameFixture;
namespace layout = core::layout;

// Adds to the game fixture a note of which screen is up, because the buttons and the card lie
// elsewhere on each. The note has to be right before a box is asked for: goTo() keeps it, and a
// test that enters the game screen by another way sets it itself.
struct Panels : GameFixture {
    bool onLobby = true;

    // The lobby, or the game screen after one finished game with a bet and marks standing.
    void goTo(bool lobby) {
        onLobby = lobby;
        if (lobby) return openLobby();
        readyATenSpotGame();
        // The game is played to its end because the panels' buttons are hidden, and their toggles
        // refused, while one is being drawn.
        playGame(balls({1, 2}, 80));
    }
    layout::Rect button(PanelKind kind) const { return screens::panelOpenButtonBox(onLobby, kind); }
    layout::Rect recallButton() const { return button(PanelKind::Recall); }
    RecallPanel* recall() { return world.scene.find<RecallPanel>(); }
    layout::Rect card() const { return layout::panelCard(onLobby); }
    // Everything a press under the panel could change.
    std::string snapshot() {
        // The count of saves is part of the text, so a press that stored something shows even if
        // the values came out the same. Being text, a failed comparison shows which entry differs.
        std::string text =
            screen() + " credit " + std::to_string(s().credit) + " bet " + std::to_string(s().bet) +
            " denom " + std::to_string(s().denom) + " music " + std::to_string(s().music) +
            " picked " + std::to_string(s().numberspicked) + " speed " +
            std::to_string(s().speedpick) + " ispicking " + std::to_string(s().ispicking) +
            " saves " + std::to_string(store.moments().size()) + " minimised " +
            std::to_string(device.minimised()) + " quit " + std::to_string(device.quitRequested());
        // One digit for each spot's state, with spots numbered from 1.
        for (int k = 1; k <= core::kSpots; ++k) text += std::to_string(s().spot(k));
        return text;
    }
};

// Every specified control under the card, and a swipe across the board.
void pressEverythingUnder(Panels& t) {
    // Play comes last, since a press that got through to it would leave the lobby. Music and Home
    // are left out of both lists: they lie beside the card, where a press closes the panel, and
    // serve below as a way of closing.
    if (t.onLobby) {
        for (int i = 0; i < 7; ++i) t.tap(layout::denomButton(i));
        t.tap(layout::kPlay);
        return;
    }
    for (const auto& box : {layout::kQuickPick, layout::kErase, layout::kSpeedPick}) t.tap(box);
    // One touch from one end of a row to the other; were it to reach the board, the spots it
    // marked would show in the snapshot.
    t.press(layout::spot(11));
    t.dragTo(layout::spot(20), 6);
    t.harness.release();
}

const char* kindName(PanelKind kind) {
    return kind == PanelKind::Recall ? "recall" : kind == PanelKind::Help ? "help" : "stats";
}

// Tries each available panel on both screens with each of the five ways to close it, in a fresh
// fixture every time, so that no case inherits the state of another. The snapshot is taken before
// the panel opens, which puts opening, the presses under the card and closing all under the same
// comparison.
TEST(Panels, EachOpensFromBothScreensClosesEveryWayAndNothingUnderItReacts) {
    const struct {
        // The panel's kind is passed along for the one way that needs it, pressing the button that
        // opened it.
        const char* how;
        std::function<void(Panels&, PanelKind)> close;
    } closings[] = {
        {"Back", [](Panels& t, PanelKind) { t.harness.back(); }},
        {"its CLOSE button",
         [](Panels& t, PanelKind) { t.tap(screens::openPanel(t.world)->closeBox()); }},
        {"the button again", [](Panels& t, PanelKind kind) { t.tap(t.button(kind)); }},
        {"a tap outside", [](Panels& t, PanelKind) { t.harness.tap(10, 320); }},
        {"a tap outside on a button of the screen",
         [](Panels& t, PanelKind) { t.tap(t.onLobby ? layout::kMusic : layout::kHomeButton); }},
    };
    int kinds = 0;
    for (PanelKind kind : {PanelKind::Recall, PanelKind::Help, PanelKind::Stats}) {
        if (!screens::panelAvailable(kind)) continue;
        ++kinds;
        for (bool lobby : {true, false}) {
            for (const auto& closing : closings) {
                SCOPED_TRACE(std::string(kindName(kind)) +
                             (lobby ? ", lobby, " : ", game screen, ") + closing.how);
                Panels t;
                t.goTo(lobby);
                const std::string before = t.snapshot();
                t.tap(t.button(kind));
                screens::Panel* open = screens::openPanel(t.world);
                ASSERT_NE(open, nullptr);
                EXPECT_EQ(open->kind(), kind);
                pressEverythingUnder(t);
                t.harness.runFrames(2);
                // Comparing the pointer with the one from the opening also tells a panel that
                // stayed open from one that closed and opened again.
                ASSERT_EQ(screens::openPanel(t.world), open) << "a press under the card closed it";
                EXPECT_EQ(t.snapshot(), before);
                closing.close(t, kind);
                EXPECT_EQ(screens::openPanel(t.world), nullptr);
                // A press on Music or Home is used up by closing the panel: the snapshot holds the
                // music setting and the screen, so either button acting as well would show here.
                EXPECT_EQ(t.snapshot(), before) << "closing it did something under it";
                // Closed, Back does what it always did.
                t.harness.back();
                // The count of one also proves that a Back which closed the panel did not minimise
                // the app too.
                if (lobby)
                    EXPECT_EQ(t.device.minimised(), 1);
                else
                    EXPECT_EQ(t.screen(), "GameStart");
            }
        }
    }
    // Unavailable kinds are skipped, so without this the test would pass having opened nothing.
    EXPECT_GE(kinds, 1);
}

TEST(Panels, TheRecallsCloseControlClosesItAndAnotherPanelsButtonSwitchesToThatPanel) {
    Panels t;
    t.goTo(true);
    t.tap(t.recallButton());
    ASSERT_NE(t.recall(), nullptr);
    t.tap(t.recall()->closeBox());
    EXPECT_EQ(screens::openPanel(t.world), nullptr);
    for (PanelKind other : {PanelKind::Help, PanelKind::Stats}) {
        if (!screens::panelAvailable(other)) continue;
        t.tap(t.recallButton());
        // Pressed while the recall is still open: the new panel takes its place instead of lying
        // over it, and one Back is then enough to close everything.
        t.tap(t.button(other));
        ASSERT_NE(screens::openPanel(t.world), nullptr);
        EXPECT_EQ(screens::openPanel(t.world)->kind(), other);
        EXPECT_EQ(t.recall(), nullptr);
        t.harness.back();
        EXPECT_EQ(screens::openPanel(t.world), nullptr);
    }
    // The lobby minimises on Back when no panel is open, so zero means that each Back above went
    // to a panel.
    EXPECT_EQ(t.device.minimised(), 0);
}

TEST(Panels, ATouchThatOpensOrClosesOneMarksNothingOnTheWay) {
    Panels t;
    t.enterGameScreen();
    t.placeBet(1);
    // Set by hand, as goTo() was not used; otherwise recallButton() would give the lobby's box.
    t.onLobby = false;
    const int marked = t.countSpots(core::SpotMarked);
    // Opened by a press that then drags across the board and lets go over it.
    t.press(t.recallButton());
    // The panel opens on the press itself, with the finger still down, so the drag that follows
    // belongs to a touch begun before the panel was there.
    ASSERT_NE(t.recall(), nullptr);
    t.dragTo(layout::spot(45), 8);
    t.harness.release();
    // Closed by a press beside the card that then drags down over the board.
    t.harness.press(10, 300);
    // Closed while the finger is still down, so the board lies open under the coming drag. That
    // touch has to stay without effect until it is released.
    EXPECT_EQ(t.recall(), nullptr);
    t.dragTo(layout::spot(50), 8);
    t.dragTo(layout::spot(58), 8);
    t.harness.release();
    EXPECT_EQ(t.countSpots(core::SpotMarked), marked);
    // The next touch is the board's again.
    t.tapSpot(58);
    EXPECT_EQ(t.s().spot(58), core::SpotMarked);
}

TEST(Panels, OnTheGameScreenTheyWaitForTheGameToEnd) {
    Panels t;
    t.goTo(false);
    t.script(t.balls({}, 80));
    t.pressStart();
    ASSERT_EQ(t.s().ispicking, 1);
    t.harness.runFrames(2);
    // Hiding the button is not the only bar: a tap on its place does nothing, and togglePanel(),
    // which the keyboard can reach without a button, refuses with false.
    EXPECT_FALSE(t.world.scene.find<screens::PanelOpenButton>()->visible);
    t.tap(t.recallButton());
    EXPECT_EQ(t.recall(), nullptr);
    EXPECT_FALSE(screens::togglePanel(t.world, PanelKind::Recall));
    ASSERT_TRUE(t.runUntilFinished());
    // One frame after the end lets the button show itself again.
    t.harness.runFrames(1);
    EXPECT_TRUE(t.world.scene.find<screens::PanelOpenButton>()->visible);
    EXPECT_TRUE(screens::togglePanel(t.world, PanelKind::Recall));
    EXPECT_NE(t.recall(), nullptr);
    // True means that the request was carried out, for closing as well as for opening; it does not
    // say that a panel is open.
    EXPECT_TRUE(screens::togglePanel(t.world, PanelKind::Recall));
    EXPECT_EQ(t.recall(), nullptr);
}

TEST(Panels, TheRecallStepsThroughTheGamesAndTheirFreePlays) {
    Panels t;
    t.readyATenSpotGame();
    // The last ball hits: twelve free plays follow.
    t.script(t.balls({1, 2, 3, 4, 5}, 6));
    // One scripted draw for each free play, queued before the start because the plays follow the
    // game without another press.
    for (int play = 0; play < 12; ++play) t.script(t.balls({2, 3, 4, 5, 7}, 80));
    t.pressStart();
    ASSERT_TRUE(t.runUntilFinished(40000));
    // The thirteen draws make one entry, as free plays are kept with the game that won them.
    ASSERT_EQ(t.world.history.games.size(), 1u);
    t.playGame(t.balls({1}, 80));
    ASSERT_EQ(t.world.history.games.size(), 2u);
    // The newest game stands at index 0, so the next one pushed the bonus game to 1.
    ASSERT_TRUE(t.world.history.games[1].bonus);

    ASSERT_TRUE(screens::togglePanel(t.world, PanelKind::Recall));
    // The reference holds only while the panel stays open, which it does to the end of this test.
    RecallPanel& r = *t.recall();
    using Control = RecallPanel::Control;
    EXPECT_EQ(r.gameShown(), 0);
    EXPECT_FALSE(r.controlEnabled(Control::Newer));
    EXPECT_FALSE(r.controlEnabled(Control::NextPlay));  // no free plays
    t.tap(r.controlBox(Control::Older));
    EXPECT_EQ(r.gameShown(), 1);
    EXPECT_FALSE(r.controlEnabled(Control::Older));
    // Play 0 is the game's own board, so twelve steps down end on the last free play.
    for (int play = 1; play <= 12; ++play) {
        EXPECT_TRUE(screens::panelKey(t.world, screens::PanelKey::Down));
        EXPECT_EQ(r.playShown(), play);
    }
    t.harness.runFrame();
    EXPECT_NE(t.text("FREE PLAY 12"), nullptr);
    EXPECT_FALSE(r.controlEnabled(Control::NextPlay));
    t.tap(r.controlBox(Control::PreviousPlay));
    EXPECT_EQ(r.playShown(), 11);
    screens::panelKey(t.world, screens::PanelKey::Right);  // a newer game starts on its board
    EXPECT_EQ(r.gameShown(), 0);
    EXPECT_EQ(r.playShown(), 0);
    // The board as the game ended: the one hit, the nine misses, the nineteen other balls,
    // the crown on the last ball, 80. The panel's drawing starts with its shade.
    t.harness.runFrame();
    const auto& calls = t.canvas.calls();
    // The game screen draws the same spot pictures under the panel, so counting from the shade on
    // leaves its board out.
    auto call = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
        return !c.isText && c.picture == core::pictureId(core::Picture::PanelShade);
    });
    ASSERT_NE(call, calls.end());
    // Indexed by the frame drawn, which for a spot's picture is its state.
    int states[4] = {};
    int crowns = 0;
    core::layout::Rect cell80{};
    for (; call != calls.end(); ++call) {
        if (call->isText) continue;
        // Remembered as the calls go by: the crown has to be drawn after cell 80, or it would be
        // compared with an empty box.
        if (call->picture == core::spotPicture(80)) cell80 = {call->x, call->y, call->w, call->h};
        if (call->picture >= core::spotPicture(1) && call->picture <= core::spotPicture(80))
            ++states[call->frame];
        if (call->picture == core::pictureId(core::Picture::Crown)) {
            ++crowns;
            EXPECT_EQ(call->x, cell80.x);
            EXPECT_EQ(call->y, cell80.y);
        }
    }
    EXPECT_EQ(states[core::SpotHit], 1);
    EXPECT_EQ(states[core::SpotMarked], 9);
    EXPECT_EQ(states[core::SpotDrawn], 19);
    // One hit, nine misses and nineteen other balls fill 29 cells, which leaves 51 empty. The hit
    // and the nineteen are the twenty balls of the draw.
    EXPECT_EQ(states[core::SpotEmpty], 80 - 29);
    EXPECT_EQ(crowns, 1);
}

TEST(Panels, TheRecallNamesGamesNotRecordedAndPaysOddDenominationsAsTheGameDid) {
    Panels t;
    t.openLobby();
    core::RecalledGame gap;
    gap.end = core::GameEnd::NotRecorded;
    // One entry stands for a run of games, here the five from 76 to 80.
    gap.firstGame = 76;
    gap.game = gap.played = 80;
    core::RecalledGame odd;
    odd.game = odd.played = 75;
    odd.denom = 7;  // from an edited save file: the game paid its credits at 0.25 dollars
    odd.bet = 3;
    odd.marked = {4, 17, 33, 80};
    // Twenty balls, of which the first, 80, and the last, 4, are marked; 17 and 33 are not drawn,
    // which gives the two hits below.
    odd.drawn = {80, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 4};
    odd.hits = 2;
    odd.paid = 3;
    odd.end = core::GameEnd::Finished;
    // Newest first: the recall opens on the gap, and Left goes back to game 75.
    t.world.history.games = {gap, odd};
    ASSERT_TRUE(screens::togglePanel(t.world, PanelKind::Recall));
    t.harness.runFrame();
    EXPECT_NE(t.text("NOT RECORDED"), nullptr);
    EXPECT_NE(t.text("FROM GAME"), nullptr);
    EXPECT_NE(t.text("76"), nullptr);
    EXPECT_NE(t.text("80"), nullptr);
    EXPECT_EQ(t.text("PAID"), nullptr);  // nothing of a ticket is known
    screens::panelKey(t.world, screens::PanelKey::Left);
    t.harness.runFrame();
    EXPECT_EQ(t.text("NOT RECORDED"), nullptr);
    // The three credits are valued at 0.25 dollars each, not at the 7 cents of the record.
    EXPECT_NE(t.text("3 ($0.75)"), nullptr);
    EXPECT_NE(t.text("ODD, AS 25\u00A2"), nullptr);
}

}  // namespace

namespace {

// Outside the rules, so the golden replays leave them out: each panel, the opening buttons
// and the key focus (besides the cosmetic layer); the game's own objects are all inside.
TEST(Panels, ThePanelsTheirButtonsAndTheKeyFocusAreOutsideTheRules) {
    for (PanelKind kind : {PanelKind::Recall, PanelKind::Help, PanelKind::Stats}) {
        if (!screens::panelAvailable(kind)) continue;
        Panels t;
        // The game screen, because the arrows bring up no focus in the lobby. The arrow also has
        // to come before the panel, which takes the arrows for itself once it is open.
        t.goTo(false);
        // An arrow shows the key focus.
        t.world.scene.queue(
            {platform::InputEvent::Kind::Key, 0, 0, t.harness.frame() + 1, platform::Key::Right});
        t.harness.runFrames(2);
        ASSERT_NE(t.world.scene.find<screens::FxKeyFocus>(), nullptr);
        ASSERT_TRUE(screens::togglePanel(t.world, kind));
        int outside = 0, inside = 0;
        for (const platform::Object* o : t.world.scene.objects()) {
            const bool panelPart = dynamic_cast<const screens::Panel*>(o) ||
                                   dynamic_cast<const screens::PanelOpenButton*>(o);
            // Checked in both directions: a panel part or cosmetic object left inside the rules
            // fails, and so does an object of the game left outside. The key focus counts as
            // cosmetic here.
            EXPECT_EQ(o->outsideTheRules(), panelPart || o->cosmetic()) << o->name();
            (o->outsideTheRules() ? outside : inside) += 1;
        }
        EXPECT_GT(outside, 3);
        // More than the spots alone, so the loop is known to have met the board and not a nearly
        // empty scene.
        EXPECT_GT(inside, core::kSpots);
    }
}

}  // namespace
