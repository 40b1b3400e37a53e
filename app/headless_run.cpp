/*
 * Runs the game without a window up to a frame limit and returns an exit code. A journal, if one
 * is given, is opened first, its folder is set up next, and then the game starts. The loop feeds
 * the journal, runs the frame or saves the picture, and writes the announcements out. The state is
 * dumped after the loop, so it shows the game as the run left it.
 */
#include <cerrno>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/lib/game_app.h"
#include "app/lib/game_app_options.h"
#include "app/lib/journal_replay.h"
#include "app/lib/mirror_json.h"
#include "app/lib/options.h"
#include "app/lib/replay_folder.h"
#include "app/lib/state_dump.h"
#include "app/lib/write_problem.h"
#include "app/window/arranged_fit.h"
#include "app/window/screenshot.h"
#include "platform/headless/counting_sound.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/null_services.h"

namespace app {

namespace {

// Distinct values let a caller tell the failures apart; 0 is returned when none of them happened.
constexpr int kBadJournal = 2;
constexpr int kNoScreenshot = 3;
constexpr int kNoReplayFolder = 4;
constexpr int kNoAnnouncements = 5;

// Writes the announcements made since the last call, one JSON object a line.
void writeAnnouncements(GameApp& game, std::ofstream* out) {
    if (!out) return;
    for (const auto& a : game.assistance().announcer().take()) *out << announcementJson(a) << '\n';
}

}  // namespace

int runHeadless(const Options& options) {
    // Checked whole before anything else: a bad line anywhere touches no folder.
    std::unique_ptr<JournalReplay> replay;
    if (options.replay) {
        replay = JournalReplay::open(*options.replay, std::cerr);
        if (!replay) return kBadJournal;
    }
    // Outlives the game, which plays in it.
    std::optional<ReplayFolder> replayFolder;
    if (replay) {
        replayFolder.emplace(options.dataDir, replay->startFiles(), std::cerr);
        if (!replayFolder->ok()) return kNoReplayFolder;
    }

    platform::CountingSound sound;  // a run of any length plays in the same memory
    platform::HeadlessDevice device;
    GameAppOptions appOptions =
        gameAppOptions(options, replay ? replay->seed() : std::optional<std::uint64_t>());
    // Set after gameAppOptions, so that the replay's folder replaces the one chosen from the
    // options.
    if (replayFolder) appOptions.dataFolder = replayFolder->path();
    GameApp game(std::move(appOptions), sound, device);
    game.start();
    platform::Scene& scene = game.world().scene;

    // A frame count in the options wins. Otherwise a journal ending at frame 120 gives a limit of
    // 121, so the loop still runs with the counter at 120; without a journal the limit is 1.
    const std::uint64_t frames = options.frames.value_or((replay ? replay->lastFrame() : 0) + 1);
    // Every frame is drawn, as in the window, though nothing is shown: drawing may write the
    // record (the session summary works out its percentage as it is drawn).
    platform::NullCanvas canvas;
    const ArrangedFit screen = fitScreen(options.screen);
    game.assistance().setArrangement(screen.arrangement);
    std::optional<std::ofstream> announcements;
    if (options.announcements) {
        announcements.emplace(*options.announcements);
        if (!*announcements) {
            // Copied at once, because the output that follows may change errno.
            const int error = errno;
            std::cerr << "keno: cannot write the announcements to "
                      << platform::printable(*options.announcements)
                      << whyCannotWrite(*options.announcements, error) << '\n';
            return kNoAnnouncements;
        }
    }
    std::ofstream* said = announcements ? &*announcements : nullptr;
    int exitCode = 0;
    bool shot = false;
    while (scene.frame() < frames && !device.quitRequested()) {
        // Input goes in before the frame is run. A failure here ends the run at once, without the
        // state dump.
        if (replay && !replay->feed(scene, std::cerr)) return kBadJournal;
        const bool last = scene.frame() + 1 >= frames;
        if (last && options.screenshot) {
            // Cleared first, so that an error left by an earlier call is not given as the reason
            // for this one.
            errno = 0;
            shot = saveScreenshot(game, *options.screenshot, screen);
            if (!shot) {
                const int error = errno;
                std::cerr << "keno: cannot save the picture "
                          << platform::printable(*options.screenshot)
                          << whyCannotWrite(*options.screenshot, error) << '\n';
                exitCode = kNoScreenshot;
            }
        } else {
            game.runFrame(&canvas);
        }
        writeAnnouncements(game, said);
    }
    // Reached, for example, when a quit request ends the loop before the last frame. The test of
    // exitCode keeps a failed save from being reported a second time.
    if (options.screenshot && !shot && exitCode == 0) {
        std::cerr << "keno: the game ended at frame " << game.world().scene.frame()
                  << ", before the frame of the picture\n";
        exitCode = kNoScreenshot;
    }

    if (options.dumpState) {
        const ScreenFit onScreen = inPoints(screen, options.screen.scale);
        std::cout << dumpState(game.world(), &onScreen) << '\n';
    }
    return exitCode;
}

}  // namespace app
