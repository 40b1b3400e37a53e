/*
 * Picks the folder by taking the first candidate that has a value. An option or variable that is
 * set but empty counts as absent.
 */
#include "app/lib/data_folder.h"

#include <cstdlib>

namespace app {

std::filesystem::path resolveDataFolder(const std::optional<std::string>& fromCommandLine,
                                        const std::optional<std::string>& platformDefault) {
    if (fromCommandLine && !fromCommandLine->empty()) return *fromCommandLine;
    if (const char* env = std::getenv("KENO_DATA_DIR"); env && *env) return env;
    if (platformDefault && !platformDefault->empty()) return *platformDefault;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "keno";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "keno";
    // The last resort depends on the directory the program was started from.
    return std::filesystem::current_path() / "keno-data";
}

}  // namespace app
