/*
 * Reads the command line into one Options value, checks it, and hands it to the headless run or
 * the window run. Checks come in two stages: a validator judges each value by itself during the
 * parse, then the combinations of options are judged once all of them are known. Both stages
 * report by throwing a CLI::ParseError, so each refusal leaves through the same catch block before
 * a run begins.
 */
#include <CLI/CLI.hpp>

#include "app/lib/command_line_message.h"
#include "app/lib/journal.h"
#include "app/lib/options.h"
#include "app/lib/rest_seconds.h"
#include "build_config.h"

int main(int argc, char** argv) {
    // Declared before cli, because the options below write into its members and the callbacks hold
    // a reference to it.
    app::Options options;
    CLI::App cli{"Keno: a single-player keno machine played with play money."};
    cli.set_version_flag("--version", std::string("keno ") + KENO_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window");
    // Gives the wording of every refusal, including the ones thrown by hand after the parse.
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
                // A validator answers with an empty text to accept and with the message to refuse;
                // this one only judges the text, and the option converts it by itself.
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
    cli.add_option("--announcements", options.announcements,
                   "With --headless: write the announcements for a screen reader to FILE, one "
                   "JSON object a line, as they are made");
    cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 toggles)");
    // A check that refuses a value `read` cannot take, saying what the option takes.
    const auto takes = [](auto read, const char* what, const char* shape) {
        return CLI::Validator(
            [read, what](const std::string& text) {
                // The reader passed in is the same one the option's callback uses, so the check
                // and the later conversion cannot disagree about what is valid.
                return read(text) ? std::string() : std::string("give ") + what + ", not " + text;
            },
            shape);
    };
    cli.add_option_function<std::string>(
           "--screen",
           [&options](const std::string& text) {
               // The check has already accepted this text before the callback runs, so the
               // optional holds a value. Only width and height are copied: assigning the whole
               // screen would put a scale or insets already read back to their defaults.
               const app::HeadlessScreen size = *app::screenSize(text);
               options.screen.width = size.width;
               options.screen.height = size.height;
               // Records that the option was given, not what it said, so a window run is refused
               // even when the value equals the default.
               options.screenGiven = true;
           },
           "With --headless: the screen's size in CSS pixels (default 960x640); the arrangement "
           "of the game is chosen by its safe area's shape")
        ->check(takes([](const std::string& t) { return app::screenSize(t).has_value(); },
                      app::kScreenSizes, "WxH"));
    cli.add_option_function<std::string>(
           "--scale",
           [&options](const std::string& text) {
               options.screen.scale = *app::deviceScale(text);
               options.screenGiven = true;
           },
           "With --headless: output pixels per CSS pixel, the device pixel ratio (default 1)")
        ->check(takes([](const std::string& t) { return app::deviceScale(t).has_value(); },
                      app::kScales, "S"));
    cli.add_option_function<std::string>(
           "--safe-area",
           [&options](const std::string& text) {
               // The result can be ignored because the check has run the same reader on the same
               // text and refused it if that failed.
               app::readInsets(text, options.screen);
               options.screenGiven = true;
           },
           "With --headless: the insets of the screen's safe area in CSS pixels (a notch, a "
           "home bar; default 0,0,0,0)")
        ->check(takes(
            [](const std::string& t) {
                // A throwaway screen takes the insets here; the real one is written by the
                // callback.
                app::HeadlessScreen s;
                return app::readInsets(t, s);
            },
            app::kInsets, "L,T,R,B"));
    cli.add_option_function<std::string>(
           "--rest-after",
           [&options](const std::string& text) { options.restAfter = *app::restSeconds(text); },
           "In the window: rest the idle motion (the sign's chase, START's pulse) after SECONDS "
           "without a touch or key (default 60)")
        ->check(takes([](const std::string& t) { return app::restSeconds(t).has_value(); },
                      app::kRestSecondsRange, "SECONDS"));
    // The hand-made refusals have to stay inside this block: a ValidationError is a ParseError,
    // and thrown outside it would end the program without a message from cli.
    try {
        cli.parse(argc, argv);
        // A headless run's only input is its --replay journal: there is no session to record.
        if (options.headless && options.record)
            throw CLI::ValidationError("--record",
                                       "records a session played in the window; a headless "
                                       "run plays its --replay journal, which is the record");
        // A headless run counts its minute in frames, so that a replay rests where it did.
        if (options.headless && options.restAfter)
            throw CLI::ValidationError("--rest-after",
                                       "sets the window's rest; a headless run rests a minute "
                                       "of frames after its last input");
        // The reverse of the two checks above: from here on, what is refused is a headless option
        // given to a window run.
        if (!options.headless && options.announcements)
            throw CLI::ValidationError("--announcements",
                                       "writes the announcements of a --headless run");
        // The window's screen is the window itself.
        if (!options.headless && options.screenGiven)
            throw CLI::ValidationError("--screen, --scale and --safe-area",
                                       "set the screen of a --headless run; the window's "
                                       "screen is its own size");
        // Only now are size, scale and insets all in place, whatever order they were given in. A
        // run with none of the three passes, as the default 960 x 640 at one pixel each is within
        // the limits.
        if (const auto problem = app::screenProblem(options.screen))
            throw CLI::ValidationError(problem->option, problem->why);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here too, since CLI11 throws them as parse errors; exit
        // prints their text and returns 0 for them, and a non-zero code for a real error.
        return cli.exit(e);
    }
    return options.headless ? app::runHeadless(options) : app::runWindow(options);
}
