// Less motion over the whole program: the real screens with the additions, as the application
// installs them. At rest the drawing stands still frame after frame (only what ends goes), but
// for the rules' own motion, named below; and less motion changes nothing of the game: a
// journal plays the same record, sounds and saves with it on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_overlay.h"
#include "app/lib/game_app.h"
#include "app/lib/journal.h"
#include "app/lib/state_dump.h"
#include "core/added_places.h"
#include "core/game_state.h"
#include "core/layout.h"
#include "core/palette.h"
#include "core/pictures.h"
#include "extras/additions.h"
#include "extras/autoplay.h"
#include "extras/autoplay_panel.h"
#include "game/curtains.h"
#include "keno_source_dir.h"
#include "platform/headless/harness.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_canvas.h"
#include "platform/headless/recording_sound.h"
#include "screens/panels.h"
#include "tests/support/frame_hash.h"
#include "tests/support/keno_world.h"

namespace {

namespace fs = std::filesystem;
namespace layout = core::layout;
using core::Picture;
using core::pictureId;
using platform::InputEvent;
using platform::Key;
using testing_support::frameHash;
using testing_support::HashedObjects;
using Call = platform::RecordingCanvas::Call;

// One frame's drawing, a line a call.
using Drawing = std::vector<std::string>;

// The rules' own motion, which less motion leaves as it is: the curtains' doors sliding, the
// free-play title's animation (BonusText), the paytable's rows blinking red (ToggleBlink), the
// lobby's statistics ticker (AdvanceTicker) and the spinner after the ad's Continue
// (AdSpinner). Also the session's clock, a fact that changes once a minute. Each is left out
// of a frame's drawing, or only the part of it that moves.
std::optional<std::string> stillPart(const Call& c, bool lobby) {
    const auto colour = [](platform::Color k) {
        return std::to_string(k.r) + "," + std::to_string(k.g) + "," + std::to_string(k.b) + "," +
               std::to_string(k.a);
    };
    const auto at = [&] {
        std::ostringstream out;
        out << c.x << ' ' << c.y << ' ' << c.w << ' ' << c.h;
        return out.str();
    };
    if (c.isText) {
        std::string text = c.text;
        platform::Color ink = c.color;
        if (lobby && c.y == layout::kTickerY) return "text (ticker)";
        const bool paytable = c.x == layout::kPaytableLeft || c.x == layout::kPaytableRight;
        if (!lobby && paytable && ink == core::palette::kRed) ink = core::palette::kBlue;
        if (text.starts_with("PLAYED ")) text = "PLAYED (clock)" + text.substr(text.find(' ', 7));
        return "text " + text + " " + at() + " " + colour(ink) + " " +
               std::to_string(static_cast<int>(c.align)) + " " +
               std::to_string(static_cast<int>(c.size));
    }
    for (Picture door :
         {Picture::BonusActivatedLeft, Picture::BonusActivatedRight, Picture::BonusLoseLeft,
          Picture::BonusLoseRight, Picture::BonusWinLeft, Picture::BonusWinRight})
        if (c.picture == pictureId(door)) return std::nullopt;
    const bool animated =
        c.picture == pictureId(Picture::BonusText) || c.picture == pictureId(Picture::AdSpinner);
    return "picture " + std::to_string(c.picture) + " " +
           (animated ? std::string("(animated)") : std::to_string(c.frame)) + " " + at();
}

Drawing drawingOf(const platform::RecordingCanvas& canvas, bool lobby) {
    Drawing out;
    for (const Call& c : canvas.calls())
        if (auto part = stillPart(c, lobby)) out.push_back(*part);
    return out;
}

// Frames of one resting screen, in order.
struct Rest {
    std::string name;
    std::uint64_t first = 0;  // the frame of frames[0]
    std::vector<Drawing> frames;
};

// Empty when every frame draws what the one before drew, or that less what ended then (a
// part of a celebration, a refusal's light); otherwise the first frame that moved.
std::string motionIn(const Rest& rest) {
    for (std::size_t i = 1; i < rest.frames.size(); ++i) {
        const Drawing& before = rest.frames[i - 1];
        const Drawing& now = rest.frames[i];
        // `now` must be `before` with some lines left out, in order.
        auto from = before.begin();
        for (const std::string& line : now) {
            from = std::find(from, before.end(), line);
            if (from == before.end())
                return "frame " + std::to_string(rest.first + i) + " draws \"" + line +
                       "\", not drawn in the frame before";
            ++from;
        }
    }
    return "";
}

// The real game with its additions, drawn to a recording canvas, each frame's drawing kept
// while a resting screen is watched.
struct Program {
    explicit Program(bool lessMotion, std::uint64_t seed = 21)
        : game(options(lessMotion, seed), sound, device), harness(game.world().scene, &canvas) {
        sound.setClock([this] { return game.world().scene.frame(); });
        harness.setBeforeFrame([this] { canvas.clear(); });
        harness.setAfterFrame([this] {
            if (watching) watching->frames.push_back(drawingOf(canvas, lobby()));
        });
        game.start();
        harness.runFrame();
    }
    app::GameAppOptions options(bool lessMotion, std::uint64_t seed) {
        app::GameAppOptions o;
        o.dataFolder = folder.path();
        o.seed = seed;
        o.durableSaves = false;
        o.deviceWantsLessMotion = lessMotion;
        o.traceSave = [this](const std::string& line) {
            saves.push_back(std::to_string(game.world().scene.frame()) + " " + line);
        };
        o.report = [](const std::string&) {};
        return o;
    }
    core::World& world() { return game.world(); }
    const core::GameState& s() { return game.world().s; }
    bool lobby() { return world().scene.screenName() == screens::kLobbyScreen; }

    void tap(const layout::Rect& box) { harness.tap(box.centreX(), box.centreY()); }
    void key(Key k) {
        world().scene.queue({InputEvent::Kind::Key, 0, 0, harness.frame() + 1, k});
        harness.runFrame();
    }
    void event(InputEvent::Kind kind) {
        world().scene.queue({kind, 0, 0, harness.frame() + 1});
        harness.runFrame();
    }
    // Watches `frames` frames of no input as the resting screen `name`.
    void rest(const std::string& name, int frames) {
        rests.push_back({name, harness.frame() + 1, {}});
        watching = &rests.back();
        harness.runFrames(frames);
        watching = nullptr;
    }
    // Keeps the frame just run as one of the rest `name`, which goes on from the frame before
    // or begins now.
    void keepAs(const std::string& name) {
        const std::uint64_t frame = harness.frame();
        if (rests.empty() || rests.back().name != name ||
            rests.back().first + rests.back().frames.size() != frame)
            rests.push_back({name, frame, {}});
        rests.back().frames.push_back(drawingOf(canvas, lobby()));
    }
    bool showing(screens::PanelKind kind) {
        const screens::Panel* open = screens::openPanel(world());
        return open && open->kind() == kind;
    }
    std::string sounds() const {
        std::string out;
        for (const auto& p : sound.played())
            out += std::to_string(p.sound) + "@" + std::to_string(p.frame) + " ";
        return out;
    }
    // Starts the game on the ticket marked and runs it to its end.
    void playTicket() {
        tap(layout::kStartRoll);
        harness.runUntil([&] { return s().ispicking == 0 && screens::panelsAllowed(world()); });
    }
    // A new ticket of `spots` at one credit, after a game or before the first.
    void mark(const std::vector<int>& spots) {
        tap(layout::kBetOne);
        if (s().numberspicked > 0) tap(layout::kErase);
        for (int k : spots) tap(layout::spot(k));
    }

    testing_support::TempFolder folder;
    platform::RecordingSound sound;
    platform::HeadlessDevice device;
    std::vector<std::string> saves;
    app::GameApp game;
    platform::RecordingCanvas canvas;
    platform::Harness harness;
    std::deque<Rest> rests;
    Rest* watching = nullptr;  // the rest `rest` keeps frames for
};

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
