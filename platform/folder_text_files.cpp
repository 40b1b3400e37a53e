/*
 * Reads go straight to the file, while replacing or setting aside first goes through the folder's
 * lock, which is taken on the first such call and then held as long as this object lives.
 */
#include "platform/folder_text_files.h"

#include <cstring>

#include "platform/data_folder_files.h"

namespace platform {

DataFolderLock& FolderTextFiles::lock() {
    if (!lock_) lock_ = DataFolderLock::take(folder_);
    return *lock_;
}

// An empty `why` with no text means the file is missing; a refused or failed read gives no text
// and a reason. No lock is needed here.
std::optional<std::string> FolderTextFiles::read(const std::string& name, std::string& why) {
    why.clear();
    FileRead file = readFileBounded(folder_ / name, kLargestFile);
    switch (file.status) {
        case FileRead::Status::Read:
            return std::move(file.bytes);
        case FileRead::Status::Missing:
            break;
        case FileRead::Status::Link:
            why = "is a link, not followed";
            break;
        case FileRead::Status::NotRegular:
            why = "is not a plain file";
            break;
        case FileRead::Status::TooLarge:
            why = "is larger than any history";
            break;
        case FileRead::Status::Unreadable:
            why = std::string("cannot be read (") + std::strerror(file.error) + ")";
            break;
    }
    return std::nullopt;
}

// The callback runs only after a successful replacement, so a failed one shows only in the result.
bool FolderTextFiles::replace(const std::string& name, const std::string& text) {
    const bool replaced = replaceFile(lock(), name, text, durable_).ok;
    if (replaced && onReplaced_) onReplaced_(name);
    return replaced;
}

std::string FolderTextFiles::setAside(const std::string& name) {
    const FileWrite moved = moveAside(lock(), name, durable_);
    return moved.ok ? moved.name : std::string();
}

}  // namespace platform
