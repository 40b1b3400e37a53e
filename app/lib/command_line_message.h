#pragma once
#include <CLI/CLI.hpp>
#include <string>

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

}  // namespace app
