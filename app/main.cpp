#include <CLI/CLI.hpp>

#include "app/lib/command_line_message.h"
#include "app/lib/journal.h"
#include "app/lib/options.h"
#include "build_config.h"

int main(int argc, char** argv) {
    app::Options options;
    CLI::App cli{"Keno: a single-player keno machine played with play money."};
    cli.set_version_flag("--version", std::string("keno ") + KENO_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.failure_message(app::commandLineMessage);
    cli.add_option("--data-dir", options.dataDir,
                   "Folder of savedata.ini (default: $KENO_DATA_DIR, else the user's data folder)")
        ->check(app::notEmpty("a folder"));
    cli.add_option("--seed", options.seed, "Seed of the random source (default: the clock)")
        ->check(app::isSeed());
    cli.add_option("--replay", options.replay,
                   "Feed a journal of input events (played in a temporary folder holding the "
                   "journal's files, unless --data-dir is given)")
        ->check(CLI::ExistingFile);
    cli.add_option("--record", options.record, "Write the journal of this session to FILE");
    cli.add_option("--frames", options.frames, "Run until frame N, then exit")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return app::frameNumber(text)
                           ? std::string()
                           : "give a frame number from 1 to " +
                                 std::to_string(app::kLastFrameNumber) + ", not " + text;
            },
            "N"));
    cli.add_option("--screenshot", options.screenshot,
                   "With --headless: save the last frame as a PNG picture");
    cli.add_flag("--dump-state", options.dumpState,
                 "Print the game state and the screen's objects as JSON at the end");
    cli.add_flag("--trace-saves", options.traceSaves,
                 "Print lines on standard error as each save and each write of the "
                 "recall begins and completes");
    cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 toggles)");
    try {
        cli.parse(argc, argv);
        // A headless run's only input is its --replay journal: there is no session to record.
        if (options.headless && options.record)
            throw CLI::ValidationError("--record",
                                       "records a session played in the window; a headless "
                                       "run plays its --replay journal, which is the record");
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return options.headless ? app::runHeadless(options) : app::runWindow(options);
}
