// The window loop's input from outside (the page's mirror): a press at a layout point is
// journaled as a touch's press and a release at the next frame, a key as the keyboard's, and
// Enter on a focused control as the press it makes; the journal replays to the same record.
// SDL's dummy video driver gives the loop a window without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "access/focus.h"
#include "access/spoken_words.h"
#include "app/lib/journal.h"
#include "app/lib/state_dump.h"
#include "app/window/window_loop.h"
#include "platform/headless/null_services.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/window.h"
#include "tests/access/access_game.h"

namespace {

// A game driven by the real window loop, with its journal kept in a string. Members are built in
// the order they are declared and destroyed in reverse, so that order matters. Where SDL gives no
// window, `loop` stays empty, and a test must check it before use and skip.
struct LiveGame {
    LiveGame() {
        game.start();
        if (session.has(SDL_INIT_VIDEO) && session.textReady())
            window.emplace(platform::sdl::WindowOptions{"Keno", 960, 640, false, false});
        // Leaves device, look and loop empty too, as each is built from the window or from
        // something that needs it.
        if (!window) return;
        device.emplace(window->window(), 960);
        look.emplace(window->renderer());
        // The loop is declared last and so destroyed first, before the window, device, look and
        // journal writer it was set up with.
        loop.emplace(app::WindowLoop::Setup{.window = *window,
                                            .device = *device,
                                            .game = game,
                                            .look = *look,
                                            .lastFrame = std::nullopt,
                                            .journal = &writer,
                                            .replayUntil = 0,
                                            .afterFirstFrame = nullptr,
                                            .eachPass = nullptr,
                                            .thinnedSound = nullptr,
                                            .titleFollowsGame = true});
    }
    // Static because it is called while the members are still being built. The seed is the one
    // given to the journal writer below, so the two have to be changed together.
    static app::GameAppOptions options(const std::filesystem::path& folder) {
        app::GameAppOptions o;
        o.dataFolder = folder;
        o.seed = 3;
        o.durableSaves = false;
        return o;
    }
    // Passes of the loop until `frames` more frames have run.
    void runFrames(std::uint64_t frames) {
        // The target is relative: from frame 3, asking for 3 runs to frame 6.
        const std::uint64_t until = game.world().scene.frame() + frames;
        // Counts the scene's frames rather than passes, since a pass need not run one. The short
        // delay lets time go by between passes.
        while (game.world().scene.frame() < until) {
            loop->iterate();
            SDL_Delay(2);
        }
    }

    // Set in an initializer so that it happens before `session` below starts SDL, which picks its
    // drivers from these variables. Moved below it, the test would open the machine's own display
    // and sound.
    bool dummy = ::setenv("SDL_VIDEODRIVER", "dummy", 1) == 0 &&
                 ::setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
    // Declared before the game, which is given its path, so the folder is there for as long as the
    // game is.
    testing_support::TempFolder folder;
    platform::NullSound sound;
    platform::HeadlessDevice headless;
    app::GameApp game{options(folder.path()), sound, headless};
    // Stands before the writer, which is built on this stream.
    std::ostringstream journal;
    app::JournalWriter writer{journal, 3};
    // Stands before the window, so that SDL is still running when the window is destroyed.
    platform::sdl::SdlSession session{SDL_INIT_VIDEO | SDL_INIT_EVENTS};
    std::optional<platform::sdl::Window> window;
    std::optional<platform::sdl::SdlDevice> device;
    std::optional<render::GameLook> look;
    std::optional<app::WindowLoop> loop;
};

TEST(WindowInput, APressKeyAndFocusedEnterAreJournaledAsTheirTouchAndReplayToTheSameRecord) {
    LiveGame live;
    if (!live.loop) GTEST_SKIP() << "no SDL window: " << SDL_GetError();
    live.runFrames(3);
    const auto& play = core::layout::kPlay;
    live.loop->pressAt(play.centreX(), play.centreY());
    // The press goes in at the next frame: with the scene at 3, the journal must show it at 4 and
    // the release at 5.
    const std::uint64_t pressed = live.game.world().scene.frame() + 1;
    live.runFrames(3);
    // PLAY must have worked before going on, as the bet and the quick pick below belong to the
    // game screen.
    ASSERT_EQ(live.game.world().scene.screenName(), screens::kGameScreen);
    live.loop->key(platform::Key::M);  // BET MAX
    live.runFrames(3);
    ASSERT_TRUE(accessibility::setFocus(live.game.world(), "quick-pick"));
    live.loop->key(platform::Key::Enter);
    live.runFrames(30);
    EXPECT_EQ(live.game.world().s.bet, 10);
    EXPECT_EQ(live.game.world().s.numberspicked, 10);

    const std::string text = live.journal.str();
    // Both lines are searched as one text, so the release must follow directly, one frame after
    // the press, with nothing between them.
    EXPECT_NE(text.find(std::to_string(pressed) + " press 480 468\n" + std::to_string(pressed + 1) +
                        " release\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" key m\n"), std::string::npos) << text;
    // The focused Enter went in as the press it made, at QUICK PICK's middle.
    const auto& pick = core::layout::kQuickPick;
    // The middle is cut to whole numbers, as the journal writes a press in whole layout points.
    EXPECT_NE(text.find(" press " + std::to_string(static_cast<int>(pick.centreX())) + " " +
                        std::to_string(static_cast<int>(pick.centreY())) + "\n"),
              std::string::npos)
        << text;
    // The key must not be there beside its press, or a replay would be given two inputs for one
    // action.
    EXPECT_EQ(text.find(" key enter"), std::string::npos) << text;

    // Replayed with no focus at all, the journal plays the same game.
    std::ofstream(live.folder.file("journal.txt")) << text;
    std::ostringstream errors;
    // The stream that wrote the file was a temporary, closed at the end of its own statement, so
    // the whole text can be read back here.
    const auto journal = app::readJournalFile(live.folder.file("journal.txt").string(), errors);
    ASSERT_TRUE(journal) << errors.str();
    access_testing::AccessGame replay;
    // All events are queued at once, before any frame has run. Each carries its own frame number,
    // which decides when it is played.
    for (const auto& event : journal->events) replay.world().scene.queue(event);
    // The replay stops at the live game's frame, so that the two records are taken at the same
    // point.
    while (replay.world().scene.frame() < live.game.world().scene.frame())
        replay.harness.runFrame();
    // Compares what the dump holds before its list of objects, so differences among the scene's
    // objects do not count.
    const auto record = [](const core::World& world) {
        std::string dump = app::dumpState(world);
        return dump.substr(0, dump.find("\"objects\""));
    };
    EXPECT_EQ(record(replay.world()), record(live.game.world()));
}

// The events of a journal without their frames: what went in, in order.
std::vector<std::string> eventsOf(const std::string& journal) {
    std::vector<std::string> out;
    std::istringstream in(journal);
    for (std::string line; std::getline(in, line);) {
        // The first space ends the frame number: "4 press 480 468" becomes "press 480 468".
        const auto space = line.find(' ');
        // Skips the seed's line and lines without a space. For those, space + 1 would wrap round
        // to 0 and let the whole line through as an event.
        if (line.empty() || line.rfind("seed", 0) == 0 || space == std::string::npos) continue;
        out.push_back(line.substr(space + 1));
    }
    return out;
}

TEST(WindowInput, APressIsJournaledAsAClickThereIs) {
    std::vector<std::string> clicked, pressed;
    // The same two presses are made in two separate games, first by mouse events and then by
    // pressAt().
    for (bool mouse : {true, false}) {
        LiveGame live;
        if (!live.loop) GTEST_SKIP() << "no SDL window: " << SDL_GetError();
        live.runFrames(3);
        // The order matters: PLAY leads to the game screen, where BET MAX can be pressed.
        for (const auto& box : {core::layout::kPlay, core::layout::kBetMax}) {
            if (mouse) {
                SDL_Event e{};
                e.type = SDL_MOUSEBUTTONDOWN;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = static_cast<Sint32>(box.centreX());
                e.button.y = static_cast<Sint32>(box.centreY());
                SDL_PushEvent(&e);
                // A frame runs between button down and button up, so that they arrive apart as a
                // press and its release do. SDL copies a pushed event, so the same variable can be
                // changed and sent again.
                live.runFrames(1);
                e.type = SDL_MOUSEBUTTONUP;
                SDL_PushEvent(&e);
            } else {
                live.loop->pressAt(box.centreX(), box.centreY());
            }
            live.runFrames(3);
        }
        // Shows that the presses took effect in both ways of making them, beyond being written
        // down.
        EXPECT_EQ(live.game.world().s.bet, 10);
        (mouse ? clicked : pressed) = eventsOf(live.journal.str());
    }
    // Compared without frame numbers, because the mouse's way runs an extra frame for each press.
    EXPECT_EQ(pressed, clicked);
    // The literal list catches a mistake common to both ways, which the comparison above would let
    // through.
    EXPECT_EQ(pressed,
              (std::vector<std::string>{"press 480 468", "release", "press 679 602", "release"}));
}

TEST(WindowInput, TheTitleNamesTheScreenAndTheLastGame) {
    LiveGame live;
    if (!live.loop) GTEST_SKIP() << "no SDL window: " << SDL_GetError();
    live.runFrames(2);
    EXPECT_STREQ(SDL_GetWindowTitle(live.window->window()), "Keno, lobby");
    live.loop->pressAt(core::layout::kPlay.centreX(), core::layout::kPlay.centreY());
    live.runFrames(3);
    EXPECT_STREQ(SDL_GetWindowTitle(live.window->window()), "Keno, game screen");
    // The game is written straight into the history instead of being played, so the title's
    // figures do not depend on a draw.
    live.game.world().history.games.push_back({});
    auto& last = live.game.world().history.games.back();
    // Ten marks give the "of 10" in the title, and the next two fields its 5 hits and 30 credits.
    last.marked = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    last.hits = 5;
    last.paid = 30;
    // The loop needs a frame to notice the new game and set the title.
    live.runFrames(1);
    EXPECT_STREQ(SDL_GetWindowTitle(live.window->window()),
                 "Keno, game screen. Last game: 5 hits of 10, paid 30 credits");
}

}  // namespace
