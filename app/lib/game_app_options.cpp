/*
 * Builds the game's settings from the parsed command line, and supplies the steady clock for live
 * sessions.
 */
#include "app/lib/game_app_options.h"

#include <chrono>
#include <iostream>

#include "app/lib/data_folder.h"

namespace app {

GameAppOptions gameAppOptions(const Options& options, std::optional<std::uint64_t> journalSeed) {
    GameAppOptions appOptions;
    appOptions.dataFolder = resolveDataFolder(options.dataDir);
    appOptions.seed = options.seed ? options.seed : journalSeed;
    appOptions.idleRest = true;
    if (options.traceSaves) {
        auto trace = [](const std::string& line) { std::cerr << line << '\n'; };
        // Both hooks write to the same stream, so save lines and recall lines appear in the order
        // they happen.
        appOptions.traceSave = trace;
        appOptions.traceRecall = trace;
    }
    return appOptions;
}

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace app
