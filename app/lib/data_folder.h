#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Where savedata.ini lives: --data-dir, else $KENO_DATA_DIR, else `platformDefault` (the
// window's per-user folder), else $XDG_DATA_HOME/keno or ~/.local/share/keno.
std::filesystem::path resolveDataFolder(const std::optional<std::string>& fromCommandLine,
                                        const std::optional<std::string>& platformDefault = {});

}  // namespace app
