// The keyboard: each key does what a tap on its button does, judged by the same rules, and
// the arrows and Enter play the board without a pointer.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "core/pictures.h"
#include "screens/key_focus.h"
#include "screens/panels.h"
#include "tests/support/game_fixture.h"

namespace {

using platform::Key;
using testing_support::GameFixture;
namespace layout = core::layout;

void pressKey(GameFixture& g, Key key) {
    g.world.scene.queue({platform::InputEvent::Kind::Key, 0, 0, g.harness.frame() + 1, key});
    g.harness.runFrame();
    g.harness.runFrame();  // as long as a tap: press, and let go on the next frame
}

std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// What the rules leave behind: the record, the screen's objects of the game (not the
// cosmetic ones), every sound with its frame and every save with its keys; and the panel open.
std::string outcome(GameFixture& g) {
    std::string text = g.screen() + "\n";
    for (const auto& field : core::scalarFields())
        text += std::string(field.name) + " " + number(g.s().*(field.member)) + "\n";
    for (const auto& array : core::arrayFields()) {
        text += array.name;
        for (int i = 1; i <= array.size; ++i) text += " " + number(array.data(g.s())[i]);
        text += "\n";
    }
    for (const platform::Object* o : g.world.scene.objects()) {
        if (o->outsideTheRules()) continue;
        text += std::string(o->name()) + " " + std::to_string(o->number()) + " " + number(o->x) +
                " " + number(o->y) + " " + std::to_string(o->shownFrame()) +
                (o->visible ? " shown\n" : " hidden\n");
    }
    for (const auto& p : g.sound.played())
        text += "sound " + std::to_string(p.frame) + " " + std::to_string(p.sound) + "\n";
    for (const auto& moment : g.store.moments()) {
        text += "save";
        for (const auto& w : moment) text += " " + w.key + "=" + number(w.value);
        text += "\n";
    }
    const screens::Panel* panel = screens::openPanel(g.world);
    text += "panel " + std::to_string(panel ? panel->number() : 0) + "\n";
    const auto idle = g.world.scene.idleUntil();
    return text + "idle " + (idle ? std::to_string(*idle) : "-") + "\n";
}

void betAndMark(GameFixture& g) {
    g.enterGameScreen();
    g.placeBet(2);
    g.mark({5, 6, 7});
}

// The recall's opening button (the second of the panels' row).
constexpr layout::Rect kRecallInTheLobby = layout::panelOpenButton(true, 1);
constexpr layout::Rect kRecallOnTheGameScreen = layout::panelOpenButton(false, 1);

struct KeyCase {
    const char* what;
    std::function<void(GameFixture&)> before;  // done to both games alike
    Key key;
    layout::Rect button;
    bool acts;  // false: the rules refuse the press, silently
};

const KeyCase kKeyCases[] = {
    {"Space in the lobby plays", [](GameFixture& g) { g.openLobby(); }, Key::Space, layout::kPlay,
     true},
    {"Space starts a game", betAndMark, Key::Space, layout::kStartRoll, true},
    {"Space with no bet is refused", [](GameFixture& g) { g.enterGameScreen(); }, Key::Space,
     layout::kStartRoll, false},
    {"B bets one", [](GameFixture& g) { g.enterGameScreen(); }, Key::B, layout::kBetOne, true},
    {"M bets max", [](GameFixture& g) { g.enterGameScreen(); }, Key::M, layout::kBetMax, true},
    {"B during a draw is refused",
     [](GameFixture& g) {
         betAndMark(g);
         g.script(g.balls({5}, 80));
         g.pressStart();
     },
     Key::B, layout::kBetOne, false},
    {"M after a game reopens the board",
     [](GameFixture& g) {
         betAndMark(g);
         g.playGame(g.balls({5}, 80));
     },
     Key::M, layout::kBetMax, true},
    {"Q picks", [](GameFixture& g) { g.enterGameScreen(), g.placeBet(1); }, Key::Q,
     layout::kQuickPick, true},
    {"Q with no bet is refused", [](GameFixture& g) { g.enterGameScreen(); }, Key::Q,
     layout::kQuickPick, false},
    {"E erases", betAndMark, Key::E, layout::kErase, true},
    {"S changes the speed", [](GameFixture& g) { g.enterGameScreen(); }, Key::S, layout::kSpeedPick,
     true},
    {"H in the lobby opens the help", [](GameFixture& g) { g.openLobby(); }, Key::H,
     layout::panelOpenButton(true, 0), true},
    {"H on the game screen opens the help", [](GameFixture& g) { g.enterGameScreen(); }, Key::H,
     layout::panelOpenButton(false, 0), true},
    {"R in the lobby opens the recall", [](GameFixture& g) { g.openLobby(); }, Key::R,
     kRecallInTheLobby, true},
    {"R again closes it",
     [](GameFixture& g) {
         g.openLobby();
         g.tap(kRecallInTheLobby);
     },
     Key::R, kRecallInTheLobby, true},
    {"R after a game opens the recall",
     [](GameFixture& g) {
         betAndMark(g);
         g.playGame(g.balls({5}, 80));
     },
     Key::R, kRecallOnTheGameScreen, true},
    {"R during a draw is refused",
     [](GameFixture& g) {
         betAndMark(g);
         g.script(g.balls({5}, 80));
         g.pressStart();
     },
     Key::R, kRecallOnTheGameScreen, false},
};

TEST(Keys, EveryKeyDoesWhatATapOnItsButtonDoes) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.what);
        GameFixture byKey, byTap;
        for (GameFixture* g : {&byKey, &byTap}) {
            for (int i = 0; i < 40; ++i) g->random.push(1 + (i * 37) % 80);  // quick picks
            c.before(*g);
        }
        const std::string before = outcome(byTap);
        pressKey(byKey, c.key);
        byTap.tap(c.button);
        EXPECT_EQ(outcome(byKey), outcome(byTap));
        EXPECT_EQ(outcome(byTap) != before, c.acts);
        // On to the end of whatever the press began (a quick pick, a game): still the same.
        for (GameFixture* g : {&byKey, &byTap}) g->harness.runFrames(600);
        EXPECT_EQ(outcome(byKey), outcome(byTap));
    }
}

// Keys of the other screen, and keys the game screen has no button for, do nothing.
TEST(Keys, KeysWithoutAButtonChangeNothing) {
    GameFixture g, quiet;
    for (GameFixture* t : {&g, &quiet}) t->openLobby();
    for (Key key : {Key::B, Key::M, Key::Q, Key::E, Key::S, Key::Enter, Key::Up}) pressKey(g, key);
    quiet.harness.runFrames(14);
    EXPECT_EQ(outcome(g), outcome(quiet));
    EXPECT_EQ(g.world.scene.find<screens::FxKeyFocus>(), nullptr);
}

// While a panel is open the arrows and Enter are the panel's and no other key reaches the
// screen under it; Back (Escape) closes it.
TEST(Keys, WhileAPanelIsOpenOnlyItsKeysAct) {
    GameFixture g;
    betAndMark(g);
    g.playGame(g.balls({5}, 80));
    pressKey(g, Key::R);
    ASSERT_NE(screens::openPanel(g.world), nullptr);
    const std::string open = outcome(g);
    for (Key key : {Key::Space, Key::B, Key::M, Key::Q, Key::E, Key::S, Key::Left, Key::Enter})
        pressKey(g, key);
    EXPECT_NE(screens::openPanel(g.world), nullptr);
    EXPECT_EQ(g.world.scene.find<screens::FxKeyFocus>(), nullptr);
    // Nothing of the game moved (the frames and the idle frame aside).
    const auto record = [](const std::string& text) { return text.substr(0, text.find("sound")); };
    EXPECT_EQ(record(outcome(g)), record(open));
    g.harness.back();
    EXPECT_EQ(screens::openPanel(g.world), nullptr);
    EXPECT_EQ(g.screen(), "ClassicRoom");
}

// A whole game without a pointer: Space plays, M bets, the arrows walk the focus over the
// board (stopping at its edges) and Enter marks and unmarks the spot it rests on, Space
// starts; after the game B reopens the board and Enter takes a spot off again.
TEST(Keys, TheFocusAndEnterPlayAWholeGame) {
    GameFixture g;
    g.openLobby();
    pressKey(g, Key::Space);
    ASSERT_EQ(g.screen(), "ClassicRoom");
    pressKey(g, Key::M);
    ASSERT_EQ(g.s().bet, 10);

    pressKey(g, Key::Enter);  // the first key of the board only shows the focus
    const auto* focus = g.world.scene.find<screens::FxKeyFocus>();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->spot(), 1);
    EXPECT_EQ(g.s().numberspicked, 0);

    pressKey(g, Key::Up);
    pressKey(g, Key::Left);  // at the corner: stays
    pressKey(g, Key::Enter);
    for (int i = 0; i < 12; ++i) pressKey(g, Key::Right);  // stops at 10
    pressKey(g, Key::Enter);
    pressKey(g, Key::Down);
    pressKey(g, Key::Down);
    pressKey(g, Key::Enter);  // 30
    pressKey(g, Key::Left);
    pressKey(g, Key::Enter);  // 29
    pressKey(g, Key::Enter);  // and off again
    EXPECT_EQ(focus->spot(), 29);
    EXPECT_EQ(g.s().numberspicked, 3);
    for (int k : {1, 10, 30}) EXPECT_EQ(g.s().spot(k), core::SpotMarked) << k;

    // The ring stands round the focused spot.
    g.harness.runFrame();
    const layout::Rect spot = layout::spot(29);
    int rings = 0;
    for (const auto& c : g.canvas.calls())
        if (!c.isText && c.picture == core::pictureId(core::Picture::FxFocusRing)) {
            ++rings;
            EXPECT_EQ(c.x + c.w / 2, spot.centreX());
            EXPECT_EQ(c.y + c.h / 2, spot.centreY());
            EXPECT_GT(c.w, spot.w);
        }
    EXPECT_EQ(rings, 1);

    g.script(g.balls({1, 10}, 30));
    pressKey(g, Key::Space);
    EXPECT_EQ(g.s().ispicking, 1);
    ASSERT_TRUE(g.runUntilFinished());
    EXPECT_EQ(g.s().wins + g.s().losses, 1);
    EXPECT_EQ(g.s().hit, 3);
    EXPECT_GT(g.s().paid, 0);

    pressKey(g, Key::Enter);  // the frozen board refuses, as it refuses a finger
    EXPECT_EQ(g.s().numberspicked, 3);
    pressKey(g, Key::B);  // the after-game press
    EXPECT_EQ(g.s().bet, 1);
    pressKey(g, Key::Right);
    pressKey(g, Key::Enter);  // 30, a hit: off
    EXPECT_EQ(g.s().spot(30), core::SpotEmpty);
    EXPECT_EQ(g.s().numberspicked, 2);
}

// A finger held on the board while a key is pressed: the key's press ends that touch, as a
// second press does, and the finger's later moves mark nothing until it goes down again.
TEST(Keys, AKeyEndsATouchInProgress) {
    GameFixture g;
    g.enterGameScreen();
    g.placeBet(1);
    g.press(layout::spot(1));
    ASSERT_EQ(g.s().numberspicked, 1);
    pressKey(g, Key::E);
    ASSERT_EQ(g.s().numberspicked, 0);
    g.dragTo(layout::spot(4), 3);
    g.harness.release();
    EXPECT_EQ(g.s().numberspicked, 0);
    g.mark({2});  // a new touch marks again
    EXPECT_EQ(g.s().numberspicked, 1);
}

}  // namespace
