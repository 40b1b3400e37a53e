#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/data_folder_files.h"
#include "platform/data_folder_lock.h"
#include "platform/text_files.h"

namespace platform {

class FolderWriteGroup;

// TextFiles in one data folder, through the folder's own lock and file rules (see
// data_folder_files.h): read whole only when a regular file of at most kLargestFile bytes,
// replaced through a new temporary beside it, set aside by renaming to a free NAME.badN; no
// write at all unless this process is the folder's writer. A file that cannot be written is
// said in one line through `report`, once until it is written again; a folder this process
// may not write in at all is the save file's to say, beside it in the same folder.
class FolderTextFiles final : public TextFiles {
public:
    static constexpr std::uintmax_t kLargestFile = 1 << 20;
    using Reporter = std::function<void(const std::string&)>;

    explicit FolderTextFiles(std::filesystem::path folder, Reporter report = {})
        : folder_(std::move(folder)), report_(std::move(report)) {}

    std::optional<std::string> read(const std::string& name, std::string& problem) override;
    bool replace(const std::string& name, const std::string& text) override;
    // The same, with `begins` called as the replacement begins, before anything on disk
    // changes, and `replaced` once it is complete (with a group, both come when it is made).
    bool replace(const std::string& name, const std::string& text, std::function<void()> begins,
                 std::function<void()> replaced);
    std::string setAside(const std::string& name) override;

    // Skips the flushes to the device (the rename stays atomic): for throwaway folders.
    void setDurable(bool durable) { durable_ = durable; }
    // Replacements made with the group's other files while it is open; they ride on the
    // folder's flush of the save file's. The group outlives these files.
    void setWriteGroup(FolderWriteGroup* group) { group_ = group; }
    // Called with the name of each file once it was replaced.
    void onReplaced(std::function<void(const std::string&)> callback) {
        onReplaced_ = std::move(callback);
    }

    // The last replacement of a file failed (while this process is the folder's writer).
    bool failing() const { return !failure_.empty(); }

private:
    std::shared_ptr<DataFolderLock>& lock();
    void replaced(const std::string& name, const FileWrite& written);

    std::filesystem::path folder_;
    Reporter report_;
    std::string failure_;  // what the last failed replacement said, until one succeeds
    std::shared_ptr<DataFolderLock> lock_;
    bool durable_ = true;
    FolderWriteGroup* group_ = nullptr;
    std::function<void(const std::string&)> onReplaced_;
};

}  // namespace platform
