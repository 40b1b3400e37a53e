// Less motion over the whole program: the real screens with the additions, as the application
// installs them. At rest the drawing stands still frame after frame (only what ends goes), but
// for the rules' own motion, named below; and less motion changes nothing of the game: a
// journal plays the same record, sounds and saves with it on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ad_overlay.h"
#include "app/lib/journal.h"
#include "app/lib/state_dump.h"
#include "core/added_places.h"
#include "core/layout.h"
#include "core/pictures.h"
#include "extras/autoplay.h"
#include "extras/autoplay_panel.h"
#include "game/curtains.h"
#include "keno_source_dir.h"
#include "screens/panels.h"
#include "tests/app/resting_program.h"
#include "tests/support/frame_hash.h"

namespace {

using namespace app_testing;
namespace fs = std::filesystem;
namespace layout = core::layout;
using core::Picture;
using core::pictureId;
using platform::InputEvent;
using platform::Key;
using testing_support::frameHash;
using testing_support::HashedObjects;

// The balls of the first `games` games with `seed`: they come from the random source alone,
// whatever the ticket, as long as no free plays draw between them.
std::vector<std::vector<int>> ballsOfFirstGames(std::uint64_t seed, int games) {
    Program peek(false, seed);
    peek.tap(layout::kPlay);
    peek.mark({78, 79, 80});
    for (int g = 0; g < games; ++g) peek.playTicket();
    const auto& recall = peek.world().history.games;  // newest first
    std::vector<std::vector<int>> balls;
    for (int g = games - 1; g >= 0; --g) {
        EXPECT_FALSE(recall[static_cast<std::size_t>(g)].bonus) << "pick another seed";
        balls.push_back(recall[static_cast<std::size_t>(g)].drawn);
    }
    return balls;
}

// A ticket of `hits` of the balls (never the last, whose hit would start the free plays) and
// `misses` numbers not drawn.
std::vector<int> ticket(const std::vector<int>& balls, int hits, int misses) {
    std::vector<int> spots(balls.begin(), balls.begin() + hits);
    for (int k = 1; misses > 0; ++k)
        if (std::find(balls.begin(), balls.end(), k) == balls.end()) {
            spots.push_back(k);
            --misses;
        }
    return spots;
}

// Every resting screen a player meets: the lobby, the game screen before and after games
// (big, huge and top wins), each panel, the reminder and autoplay's wait between games.
std::deque<Rest> journey(bool lessMotion) {
    const auto balls = ballsOfFirstGames(21, 3);
    Program p(lessMotion);
    EXPECT_EQ(p.world().reducedMotion, lessMotion);
    p.rest("lobby", 200);
    p.tap(layout::kPlay);
    p.rest("game screen, no bet", 100);
    p.mark(ticket(balls[0], 4, 1));
    p.rest("game screen, START ready", 100);
    p.key(Key::Right);
    p.rest("keyboard focus on the board", 60);

    p.playTicket();
    EXPECT_EQ(p.s().hit, 4);
    p.rest("after a big win (4 of 5)", 400);
    p.mark(ticket(balls[1], 7, 1));
    p.playTicket();
    EXPECT_EQ(p.s().hit, 7);
    p.rest("after a huge win (7 of 8)", 400);
    p.mark(ticket(balls[2], 3, 0));
    p.playTicket();
    EXPECT_EQ(p.s().hit, 3);
    p.rest("after a top pay (3 of 3)", 420);

    using screens::PanelKind;
    p.key(Key::H);
    EXPECT_TRUE(p.showing(PanelKind::Help));
    p.rest("help open", 90);
    p.key(Key::R);
    EXPECT_TRUE(p.showing(PanelKind::Recall));
    p.rest("recall open", 90);
    p.key(Key::R);
    p.tap(screens::panelOpenButtonBox(false, PanelKind::Stats));
    EXPECT_TRUE(p.showing(PanelKind::Stats));
    p.rest("statistics open", 90);
    p.key(Key::O);
    EXPECT_TRUE(p.showing(PanelKind::HotCold));
    p.rest("hot and cold open", 90);
    p.key(Key::G);
    EXPECT_TRUE(p.showing(PanelKind::Settings));
    p.rest("settings open", 90);
    p.key(Key::G);
    p.event(InputEvent::Kind::Reminder);
    EXPECT_TRUE(p.showing(PanelKind::Reminder));
    p.rest("the reminder", 90);
    p.event(InputEvent::Kind::Back);
    EXPECT_EQ(screens::openPanel(p.world()), nullptr);

    p.tap(core::added::kAuto);
    auto* panel = dynamic_cast<extras::AutoplayPanel*>(screens::openPanel(p.world()));
    EXPECT_NE(panel, nullptr);
    if (!panel) return p.rests;
    p.rest("autoplay's panel open", 90);
    p.tap(panel->startBox());
    EXPECT_EQ(p.s().ispicking, 1);
    p.harness.runUntil([&] { return p.s().ispicking == 0 && screens::panelsAllowed(p.world()); });
    p.rest("autoplay's wait between games", 90);
    EXPECT_TRUE(extras::autoplayOf(p.world())->running());
    EXPECT_EQ(p.s().ispicking, 0) << "the wait outlasts the rest watched";
    return p.rests;
}

TEST(LessMotion, AtRestTheProgramDrawsTheSameFrameAfterFrame) {
    for (const Rest& rest : journey(true)) {
        SCOPED_TRACE(rest.name);
        EXPECT_EQ(motionIn(rest), "");
        // A win is marked at once: its plate and the whole amount on the sign stand from the
        // settlement's frame.
        if (rest.name.starts_with("after")) {
            const Drawing& first = rest.frames.front();
            const auto drawn = [&](const std::string& start) {
                return std::any_of(first.begin(), first.end(),
                                   [&](const std::string& l) { return l.starts_with(start); });
            };
            EXPECT_TRUE(drawn("picture " + std::to_string(pictureId(Picture::FxWinPlate))));
            EXPECT_TRUE(drawn("text WIN ")) << "the sign writes the win";
        }
    }
}

// The same check sees the motion less motion takes away: the sign's chase, START's pulse, a
// win's count-up, flashing and coins.
TEST(LessMotion, WithMotionTheSameRestsMove) {
    for (const Rest& rest : journey(false)) {
        SCOPED_TRACE(rest.name);
        const bool moves = rest.name == "lobby" || rest.name.starts_with("after") ||
                           rest.name == "game screen, START ready" ||
                           rest.name == "autoplay's wait between games";
        if (moves) {
            EXPECT_NE(motionIn(rest), "");
        }
    }
}

// A golden journal with free plays and the ad's overlay, played with less motion and without
// side by side: the same record and objects (cosmetic ones included) every frame, the same
// sounds and saves. With less motion, a closed curtain and the ad's overlay stand still.
TEST(LessMotion, AJournalPlaysTheSameGameWithAndWithout) {
    std::ostringstream errors;
    const auto journal = app::readJournalFile(
        (fs::path(KENO_SOURCE_DIR) / "tests/golden/journals/bonus-and-ad-overlay.txt").string(),
        errors);
    ASSERT_TRUE(journal) << errors.str();
    Program still(true, journal->seed.value_or(0));
    Program moving(false, journal->seed.value_or(0));
    for (Program* p : {&still, &moving})
        for (const InputEvent& e : journal->events) p->world().scene.queue(e);

    const auto dump = [](Program& p) {
        const auto idle = p.world().scene.idleUntil();
        return app::dumpState(p.world()) + " idle " + (idle ? std::to_string(*idle) : "-");
    };
    std::set<std::uint64_t> inputFrames;
    for (const InputEvent& e : journal->events) inputFrames.insert(e.frame);
    // Frames without input or a finger down, while one of these lasts.
    const auto resting = [&](Program& p) -> std::string {
        if (inputFrames.contains(p.harness.frame()) || p.world().scene.pointer().down) return "";
        if (game::curtainClosed(p.world())) return "a closed curtain";
        if (p.world().scene.exists<ads::AdContinue>()) return "the ad's overlay";
        if (p.world().scene.exists<ads::AdSpinner>()) return "the ad's spinner";
        return "";
    };
    const std::uint64_t frames = journal->events.back().frame + 120;
    while (still.harness.frame() < frames) {
        for (Program* p : {&still, &moving}) {
            p->harness.runFrame();
            if (const std::string name = resting(*p); !name.empty()) p->keepAs(name);
        }
        if (frameHash(still.world(), HashedObjects::All) !=
            frameHash(moving.world(), HashedObjects::All)) {
            ASSERT_EQ(dump(still), dump(moving)) << "at frame " << still.harness.frame();
        }
    }
    EXPECT_EQ(still.sounds(), moving.sounds());
    EXPECT_EQ(still.saves, moving.saves);
    EXPECT_TRUE(still.world().reducedMotion);

    std::vector<std::string> seenRests;
    for (const Rest& rest : still.rests) {
        SCOPED_TRACE(rest.name + " from frame " + std::to_string(rest.first));
        EXPECT_EQ(motionIn(rest), "");
        seenRests.push_back(rest.name);
    }
    for (const char* name : {"a closed curtain", "the ad's overlay", "the ad's spinner"})
        EXPECT_NE(std::find(seenRests.begin(), seenRests.end(), name), seenRests.end()) << name;
    const auto sparkling = std::find_if(moving.rests.begin(), moving.rests.end(), [](auto& r) {
        return r.name == "a closed curtain" && motionIn(r) != "";
    });
    EXPECT_NE(sparkling, moving.rests.end()) << "a closed curtain sparkles with motion";
}

}  // namespace
