#include <cerrno>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include "app/lib/game_app.h"
#include "app/lib/game_app_options.h"
#include "app/lib/journal.h"
#include "app/lib/journal_replay.h"
#include "app/lib/options.h"
#include "app/lib/replay_folder.h"
#include "app/lib/start_files.h"
#include "app/lib/state_dump.h"
#include "app/lib/write_problem.h"
#include "app/window/lobby_pictures.h"
#include "app/window/window_loop.h"
#include "arrange/arrangement.h"
#include "art/game_sounds.h"
#include "core/layout.h"
#include "platform/sdl/layout_fit.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/window.h"
#include "render/game_look.h"
#include "render/paint_ahead.h"

namespace app {

namespace {
constexpr int kNoWindow = 1;
constexpr int kBadJournal = 2;
constexpr int kNoReplayFolder = 4;
constexpr int kLayoutWidth = static_cast<int>(core::layout::kWidth);
constexpr int kLayoutHeight = static_cast<int>(core::layout::kHeight);
}  // namespace

int runWindow(const Options& options) {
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

    platform::sdl::SdlSession session(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO);
    if (!session.has(SDL_INIT_VIDEO) || !session.textReady()) {
        std::cerr << "keno: no display to open a window on (" << SDL_GetError()
                  << "); --headless runs without one\n";
        return kNoWindow;
    }
    const platform::sdl::WindowOptions windowOptions{"Keno", kLayoutWidth, kLayoutHeight,
                                                     options.fullscreen, true};
    // Opening the window takes longer than painting the lobby's pictures: they are painted
    // beside it, for the size it opens at (at one pixel a point), when that shows the cabinet.
    // A window that opens otherwise paints them as its first frame draws them.
    std::optional<render::PaintAhead> ahead;
    const SDL_Point opening = platform::sdl::Window::openingSize(windowOptions);
    if (arrange::Arrangement::forArea(opening.x, opening.y) == arrange::Arrangement::cabinet())
        ahead.emplace(
            lobbyPictures(),
            platform::sdl::fitLayout(opening.x, opening.y, kLayoutWidth, kLayoutHeight).scale);
    std::optional<platform::sdl::Window> window;
    try {
        window.emplace(windowOptions);
    } catch (const std::runtime_error& e) {
        std::cerr << "keno: " << e.what() << '\n';
        return kNoWindow;
    }
    platform::sdl::SdlDevice device(window->window(), kLayoutWidth);
    platform::sdl::SdlSound sound;  // silent without an audio device
    art::GameSoundMaker sounds(sound);
    ThinnedSound thinned(sound);

    GameAppOptions appOptions =
        gameAppOptions(options, replay ? replay->seed() : std::optional<std::uint64_t>());
    if (replayFolder) appOptions.dataFolder = replayFolder->path();
    // A replay counts the session's time in its frames, as the headless run does.
    if (!options.replay) appOptions.wallClock = steadySeconds;
    // A recorded journal starts with the folder's files as the game reads them.
    std::optional<FolderAtStart> atStart;
    if (options.record) atStart = readFolderAtStart(appOptions.dataFolder);
    GameApp game(std::move(appOptions), thinned, device);
    render::GameLook look(window->renderer());
    if (ahead) look.pictures().paintAheadBy(&*ahead);
    game.start();

    std::ofstream recordFile;
    std::optional<JournalWriter> writer;
    if (options.record) {
        errno = 0;
        recordFile.open(*options.record, std::ios::binary);
        if (!recordFile) {
            const int error = errno;
            std::cerr << "keno: cannot write the journal " << platform::printable(*options.record)
                      << whyCannotWrite(*options.record, error) << '\n';
            return kBadJournal;
        }
        writer.emplace(recordFile, game.world().seedUsed, atStart->files);
    }

    // The replay's next events before each frame; a journal changed under it ends the run.
    bool journalChanged = false;
    std::function<bool()> feedReplay;
    if (replay)
        feedReplay = [&replay, &game, &journalChanged] {
            journalChanged = !replay->feed(game.world().scene, std::cerr);
            return !journalChanged;
        };
    WindowLoop loop({
        .window = *window,
        .device = device,
        .game = game,
        .look = look,
        .lastFrame = options.frames,
        .journal = writer ? &*writer : nullptr,
        .replayUntil = replay && replay->lastFrame() > 0 ? replay->lastFrame() + 1 : 0,
        // The sounds are made beside the game once the first frame is on screen, and reach
        // the mixer as they are ready; what was painted ahead and not shown is let go.
        .afterFirstFrame =
            [&] {
                sounds.start();
                look.pictures().paintAheadBy(nullptr);
                ahead.reset();
            },
        .eachPass = [&sounds] { sounds.deliver(); },
        .thinnedSound = &thinned,
        .beforeFrame = feedReplay,
        .restAfterSeconds = options.restAfter,
    });
    loop.run();
    if (journalChanged) return kBadJournal;
    // --frames is for timing from outside: say how many of the frames were drawn and shown.
    if (options.frames)
        std::cerr << "keno: " << loop.presented() << " of " << game.world().scene.frame()
                  << " frames presented\n";
    if (options.dumpState) {
        const ScreenFit onScreen = loop.screenFit();
        std::cout << dumpState(game.world(), &onScreen) << '\n';
    }
    return 0;
}

}  // namespace app
