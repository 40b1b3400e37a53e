// The game on a phone's screen: the arrangement a headless run takes from --screen, --scale and
// --safe-area, the boxes its dump gives on that screen, and a session played by touches on the
// tall arrangement, whose journal (in layout units) replays in the cabinet to the same record.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/lib/arranged_input.h"
#include "app/lib/game_app.h"
#include "app/lib/journal.h"
#include "app/lib/state_dump.h"
#include "core/layout.h"
#include "platform/headless/counting_sound.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/null_services.h"
#include "tests/support/keno_program.h"

namespace {

namespace layout = core::layout;
using arrange::Arrangement;
using arrange::Point;
using arrange::Screen;
using platform::InputEvent;
using testing_support::ProgramRun;
using testing_support::runKenoWith;
using testing_support::TempFolder;
using Kind = InputEvent::Kind;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// The screenBox of the object named `name` (with `number`, when given) in a dump.
std::optional<Box> screenBoxOf(const std::string& dump, const std::string& name, int number = 0) {
    const std::string which =
        "\\{\"name\":\"" + name + "\"" + (number ? ",\"number\":" + std::to_string(number) : "");
    const std::regex pattern(which + "[^{}]*\"screenBox\":\\{\"x\":([-0-9.e]+),\"y\":([-0-9.e]+)," +
                             "\"w\":([-0-9.e]+),\"h\":([-0-9.e]+)\\}");
    std::smatch m;
    if (!std::regex_search(dump, m, pattern)) return std::nullopt;
    return Box{std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

std::string field(const std::string& dump, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("\"" + key + "\":(\"[^\"]*\"|[^,}]*)")))
        return "<absent>";
    return m[1];
}

// The game screen of a headless run on the screen those options give: Play tapped at frame 2.
ProgramRun gameScreenOn(const TempFolder& folder, std::vector<std::string> screen) {
    std::ofstream(folder.file("play.journal")) << "seed 3\n2 press 480 468\n3 release\n";
    std::vector<std::string> args{"--headless", "--replay", folder.file("play.journal").string(),
                                  "--frames",   "10",       "--dump-state"};
    args.insert(args.end(), screen.begin(), screen.end());
    return runKenoWith(folder, args);
}

// The screen chooses the arrangement by its safe area's shape, and every box the dump gives is
// on that screen: a phone held sideways gets wide, its spots at least 46 x 34 CSS pixels; held
// upright, tall; insets move the game off the notch; a tablet keeps the cabinet, fitted and
// centred as the window fits it.
TEST(HeadlessScreen, TheDumpNamesTheArrangementAndGivesEachObjectsBoxOnTheScreen) {
    struct Case {
        std::vector<std::string> screen;
        const char* arrangement;
        double width, height;             // the screen, CSS pixels
        double left, top, right, bottom;  // its safe area's insets
        double spotWidth, spotHeight;     // at least
    };
    const Case cases[] = {
        {{}, "cabinet", 960, 640, 0, 0, 0, 0, 60, 46},
        {{"--screen", "844x390", "--scale", "2"}, "wide", 844, 390, 0, 0, 0, 0, 46, 34},
        {{"--screen", "390x844", "--scale", "3"}, "tall", 390, 844, 0, 0, 0, 0, 34, 38},
        {{"--screen", "844x390", "--safe-area", "47,0,47,21"},
         "wide",
         844,
         390,
         47,
         0,
         47,
         21,
         40,
         30},
        {{"--screen", "1180x820", "--scale", "2"}, "cabinet", 1180, 820, 0, 0, 0, 0, 73, 56},
    };
    for (const Case& c : cases) {
        const std::string shown = c.screen.empty() ? "no screen options" : c.screen[1];
        SCOPED_TRACE(shown);
        TempFolder folder;
        const ProgramRun run = gameScreenOn(folder, c.screen);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(field(run.out, "screen"), "\"ClassicRoom\"");
        EXPECT_EQ(field(run.out, "arrangement"), std::string("\"") + c.arrangement + "\"");
        // The fields of the layout stay as they are.
        EXPECT_NE(run.out.find("{\"name\":\"Normal\",\"number\":17,\"x\":674,\"y\":180,\"w\":60,"
                               "\"h\":46,"),
                  std::string::npos);
        const double safeW = c.width - c.left - c.right, safeH = c.height - c.top - c.bottom;
        for (int k = 1; k <= core::kSpots; ++k) {
            const auto spot = screenBoxOf(run.out, "Normal", k);
            ASSERT_TRUE(spot) << "spot " << k;
            EXPECT_GE(spot->w, c.spotWidth) << "spot " << k;
            EXPECT_GE(spot->h, c.spotHeight) << "spot " << k;
            EXPECT_GE(spot->x, c.left - 1e-6) << "spot " << k;
            EXPECT_GE(spot->y, c.top - 1e-6) << "spot " << k;
            EXPECT_LE(spot->x + spot->w, c.width - c.right + 1e-6) << "spot " << k;
            EXPECT_LE(spot->y + spot->h, c.height - c.bottom + 1e-6) << "spot " << k;
        }
        // The backdrop covers the safe area: the cabinet's, fitted and centred in it.
        const auto back = screenBoxOf(run.out, "Background");
        ASSERT_TRUE(back);
        const double scale = std::string(c.arrangement) == "cabinet"
                                 ? std::min(safeW / layout::kWidth, safeH / layout::kHeight)
                                 : 0;
        const double w = scale ? layout::kWidth * scale : safeW;
        const double h = scale ? layout::kHeight * scale : safeH;
        EXPECT_NEAR(back->w, w, 1);
        EXPECT_NEAR(back->h, h, 1);
        EXPECT_NEAR(back->x, c.left + (safeW - w) / 2, 1);
        EXPECT_NEAR(back->y, c.top + (safeH - h) / 2, 1);
    }
}

// Values the screen options cannot take are refused at once, each with one short plain line
// naming the option and what it takes; and the window, whose screen is its own, takes none.
TEST(HeadlessScreen, BadScreenOptionsAreRefusedWithAShortPlainLine) {
    TempFolder folder;
    const std::string data = (folder.path() / "data").string();
    const std::string word(100'000, '9');
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--screen", "844"}, "--screen: give WIDTHxHEIGHT in whole CSS pixels"},
        {{"--screen", "844x"}, "--screen: give WIDTHxHEIGHT"},
        {{"--screen", "844X390"}, "--screen: give WIDTHxHEIGHT"},
        {{"--screen", "844.5x390"}, "--screen: give WIDTHxHEIGHT"},
        {{"--screen", "-844x390"}, "--screen: give WIDTHxHEIGHT"},
        {{"--screen", "100x390"}, "from 200 to 3000, not 100x390"},
        {{"--screen", "844x99999"}, "from 200 to 3000, not 844x99999"},
        {{"--screen", word + "x390"}, "not 9999999999"},
        {{"--screen", "844x390\x1b[31m"}, "not 844x390\\x1b[31m"},
        {{"--scale", "0"}, "--scale: give a device pixel ratio from 0.5 to 4, not 0"},
        {{"--scale", "nan"}, "--scale: give a device pixel ratio"},
        {{"--scale", "inf"}, "--scale: give a device pixel ratio"},
        {{"--scale", "1e1"}, "--scale: give a device pixel ratio"},
        {{"--scale", "5"}, "--scale: give a device pixel ratio from 0.5 to 4, not 5"},
        {{"--scale", " 2"}, "--scale: give a device pixel ratio"},
        {{"--safe-area", "1,2,3"}, "--safe-area: give LEFT,TOP,RIGHT,BOTTOM"},
        {{"--safe-area", "1,2,3,4,5"}, "--safe-area: give LEFT,TOP,RIGHT,BOTTOM"},
        {{"--safe-area", "1,,3,4"}, "--safe-area: give LEFT,TOP,RIGHT,BOTTOM"},
        {{"--safe-area", "-1,0,0,0"}, "--safe-area: give LEFT,TOP,RIGHT,BOTTOM"},
        {{"--safe-area", "450,0,450,0"}, "--safe-area: the insets leave 60 x 640 of the 960 x 640"},
        {{"--screen", "3000x3000", "--scale", "4"},
         "--scale: a 3000 x 3000 screen at 4 pixels a CSS pixel is more than 8192"},
    };
    for (const auto& [given, named] : cases) {
        const std::string shown = given[0] + " " + given[1].substr(0, 20);
        std::vector<std::string> args{"--headless", "--data-dir", data};
        args.insert(args.end(), given.begin(), given.end());
        const ProgramRun run = runKenoWith(folder, args);
        EXPECT_EQ(run.exitCode, 105) << shown;
        EXPECT_NE(run.err.find(named), std::string::npos) << shown << ": " << run.err;
        EXPECT_LT(run.err.size(), 400u) << shown;
        for (const char ch : run.err) {
            if (ch != '\n') {
                EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << shown;
            }
        }
        EXPECT_TRUE(run.out.empty()) << shown;
    }
    const ProgramRun window = runKenoWith(folder, {"--data-dir", data, "--screen", "844x390"});
    EXPECT_EQ(window.exitCode, 105);
    EXPECT_NE(window.err.find("set the screen of a --headless run"), std::string::npos)
        << window.err;
    EXPECT_FALSE(std::filesystem::exists(data)) << "a refused run touched the data folder";
    const ProgramRun help = runKenoWith(folder, {"--help"});
    for (const char* option : {"--screen", "--scale", "--safe-area"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

// The game played by touches on a phone held upright, as the window plays it: each touch in
// the arrangement's units goes through ArrangedInput to the scene and into the journal.
class TallSession : public testing::Test {
protected:
    TallSession()
        : game(options(), sound, device),
          writer(journalText, 11),
          tall(Arrangement::forArea(390, 844)) {
        game.start();
    }
    app::GameAppOptions options() {
        app::GameAppOptions o;
        o.dataFolder = folder.path() / "live";
        o.seed = 11;
        o.durableSaves = false;
        return o;
    }
    platform::Scene& scene() { return game.world().scene; }
    void touch(Kind kind, Point at) {
        for (InputEvent e : input.translate({kind, at.x, at.y, 0}, tall, game.world(),
                                            game.ads().interstitialShowing())) {
            e.frame = scene().frame() + 1;
            scene().queue(e);
            writer.write(e);
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game.runFrame(&canvas);
    }
    // The centre of a box of the layout where the tall arrangement shows it.
    Point onScreen(Screen screen, const layout::Rect& box) const {
        const arrange::Rect r = tall.box(screen, box, platform::Placement::InPlace);
        return {r.centreX(), r.centreY()};
    }
    void tap(Point at) {
        touch(Kind::Press, at);
        frames(2);
        touch(Kind::Release, at);
        frames(2);
    }
    // A finger drawn straight from `from` to `to` in `steps` moves, a frame each; the spots
    // under it on the screen are added to `crossed`.
    void swipe(Point from, Point to, int steps, std::set<int>& crossed) {
        for (int i = 1; i <= steps; ++i) {
            touch(Kind::Move,
                  {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            frames(1);
        }
        for (int i = 0; i <= 1000; ++i) {
            const Point p{from.x + (to.x - from.x) * i / 1000, from.y + (to.y - from.y) * i / 1000};
            for (int k = 1; k <= core::kSpots; ++k) {
                const arrange::Rect s =
                    tall.box(Screen::Game, layout::spot(k), platform::Placement::InPlace);
                if (s.contains(p.x, p.y)) crossed.insert(k);
            }
        }
    }

    TempFolder folder;
    platform::CountingSound sound;
    platform::HeadlessDevice device;
    app::GameApp game;
    std::ostringstream journalText;
    app::JournalWriter writer;
    app::ArrangedInput input;
    platform::NullCanvas canvas;
    Arrangement tall;
};

TEST_F(TallSession, AJournalMadeByTouchReplaysInTheCabinetToTheSameRecord) {
    ASSERT_EQ(tall.kind(), arrange::Kind::Tall);
    frames(1);
    tap(onScreen(Screen::Lobby, layout::kPlay));
    ASSERT_EQ(scene().screenName(), "ClassicRoom");
    tap(onScreen(Screen::Game, layout::kBetMax));
    // A press on the screen beside the board, where no part of the layout is shown, does
    // nothing, nor does the rest of its touch.
    const Point beside{
        1, tall.box(Screen::Game, layout::spot(1), platform::Placement::InPlace).y - 20};
    ASSERT_FALSE(tall.toLayout(Screen::Game, beside, platform::Placement::InPlace));
    const std::string before = journalText.str();
    touch(Kind::Press, beside);
    touch(Kind::Move, onScreen(Screen::Game, layout::spot(5)));
    touch(Kind::Release, onScreen(Screen::Game, layout::spot(5)));
    frames(2);
    EXPECT_EQ(journalText.str(), before) << "a touch beside the layout reached the scene";

    // Along the first row, then down the third column and off the board into the small
    // controls and the band below them.
    std::set<int> crossed;
    const Point first = onScreen(Screen::Game, layout::spot(1));
    const Point third = onScreen(Screen::Game, layout::spot(3));
    const Point below = onScreen(Screen::Game, layout::kHitBox);
    touch(Kind::Press, first);
    frames(1);
    crossed.insert(1);
    swipe(first, third, 4, crossed);
    swipe(third, {third.x, below.y}, 12, crossed);
    touch(Kind::Release, {third.x, below.y});
    frames(2);
    ASSERT_EQ(crossed.size(), 10u);  // 1, 2, 3 and 13 to 73
    for (int k = 1; k <= core::kSpots; ++k)
        EXPECT_EQ(game.world().s.spot(k) == core::SpotMarked, crossed.count(k) == 1) << k;

    tap(onScreen(Screen::Game, layout::kStartRoll));
    frames(1500);
    EXPECT_EQ(game.world().s.ispicking, 0);
    EXPECT_EQ(game.world().s.numberspicked, 10);
    EXPECT_GT(game.world().s.losses + game.world().s.wins, 0);

    // The journal holds layout units: replayed headless in the cabinet (the default screen)
    // it ends in the same record and screen.
    std::ofstream(folder.file("tall.journal")) << journalText.str();
    const std::string frame = std::to_string(scene().frame());
    const ProgramRun replay =
        runKenoWith(folder, {"--headless", "--replay", folder.file("tall.journal").string(),
                             "--frames", frame, "--dump-state"});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    const app::ScreenFit cabinet;
    EXPECT_EQ(replay.out, app::dumpState(game.world(), &cabinet) + "\n");
}

}  // namespace
