#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data_folder_lock.h"

// The files of the data folder that the game reads at its start, as a journal carries them:
// a journal that starts with them replays to the same record on a machine without the folder.

namespace app {

struct CarriedFile {
    const char* name;
    std::uintmax_t limit;  // the most bytes the game reads of it; a larger file is not read
};

// Every file a journal carries, in the order it writes them. A further file is added here.
const std::vector<CarriedFile>& carriedFiles();
// The carried file of that name, or none.
const CarriedFile* carriedFile(const std::string& name);

struct StartFile {
    std::string name;
    // None: the game had nothing to read (no such file, or one it does not read: a link,
    // not a regular file, larger than its limit, unreadable).
    std::optional<std::string> bytes;
    bool operator==(const StartFile&) const = default;
};
using StartFiles = std::vector<StartFile>;

// The carried files of a folder as the game is about to read them. They are read under the
// folder's lock, which `lock` keeps: held until the game has read them, nobody else writes
// them in between.
struct FolderAtStart {
    std::shared_ptr<platform::DataFolderLock> lock;
    StartFiles files;
};
FolderAtStart readFolderAtStart(const std::filesystem::path& folder);

}  // namespace app
