#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/data_folder_lock.h"
#include "platform/text_files.h"

namespace platform {

// TextFiles in one data folder, through the folder's own lock and file rules (see
// data_folder_files.h): read whole only when a regular file of at most kLargestFile bytes,
// replaced through a new temporary beside it, set aside by renaming to a free NAME.badN; no
// write at all unless this process is the folder's writer. A file that cannot be written is
// not said here: the save file beside it, in the same folder, already says so in one line.
class FolderTextFiles final : public TextFiles {
public:
    static constexpr std::uintmax_t kLargestFile = 1 << 20;

    explicit FolderTextFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(const std::string& name, std::string& problem) override;
    bool replace(const std::string& name, const std::string& text) override;
    std::string setAside(const std::string& name) override;

    // Skips the flushes to the device (the rename stays atomic): for throwaway folders.
    void setDurable(bool durable) { durable_ = durable; }
    // Called with the name of each file once it was replaced.
    void onReplaced(std::function<void(const std::string&)> callback) {
        onReplaced_ = std::move(callback);
    }

private:
    DataFolderLock& lock();

    std::filesystem::path folder_;
    std::shared_ptr<DataFolderLock> lock_;
    bool durable_ = true;
    std::function<void(const std::string&)> onReplaced_;
};

}  // namespace platform
