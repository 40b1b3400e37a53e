#pragma once
#include <CLI/CLI.hpp>
#include <string>

#include "app/lib/seed_number.h"
#include "platform/printable.h"

namespace app {

// The message of a command line that cannot be taken: the library's words, with each word it
// echoes from the command line cut short and its control characters escaped, so that a
// megabyte-long or hostile word gives one short line.
inline std::string commandLineMessage(const CLI::App* /*app*/, const CLI::Error& error) {
    return platform::printableLine(error.what()) + "\nRun with --help for more information.\n";
}

// A check for an option whose value names a folder: an empty name is refused rather than
// taken for the default folder.
inline CLI::Validator notEmpty(const std::string& what) {
    return CLI::Validator(
        [what](const std::string& text) {
            return text.empty() ? "give " + what + "; an empty name names none" : std::string();
        },
        "NAME");
}

// A check for a --seed: read as a journal's seed line is (app::seedNumber), before the library
// would clamp a number past 2^64 - 1 or wrap a negative one.
inline CLI::Validator isSeed() {
    return CLI::Validator(
        [](const std::string& text) {
            return seedNumber(text) ? std::string()
                                    : std::string("give ") + kSeedRange + ", not " + text;
        },
        "N");
}

}  // namespace app
