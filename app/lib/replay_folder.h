#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/lib/start_files.h"
#include "platform/data_folder_lock.h"

namespace app {

// The data folder a replay plays in. Without --data-dir it is a new temporary folder, removed
// when this ends, holding the journal's start files (none for a journal that carries none):
// a replay never writes the player's own folder. With --data-dir it is that folder, given the
// journal's files only when it holds none of the carried files; a folder that holds one is
// played as it is, and one line on `err` says so. Files are written under the folder's lock,
// held until the game takes it, and atomically (platform/data_folder_files.h).
class ReplayFolder {
public:
    ReplayFolder(const std::optional<std::string>& dataDir, const StartFiles& startFiles,
                 std::ostream& err);
    ReplayFolder(const ReplayFolder&) = delete;
    ReplayFolder& operator=(const ReplayFolder&) = delete;
    ~ReplayFolder();

    // False after one line on `err` when no temporary folder could be made.
    bool ok() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

private:
    void seed(const StartFiles& startFiles, std::ostream& err);

    std::filesystem::path path_;
    bool temporary_ = false;
    std::shared_ptr<platform::DataFolderLock> lock_;
};

}  // namespace app
