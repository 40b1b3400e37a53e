#include "platform/folder_text_files.h"

#include <cstring>

#include "platform/data_folder_files.h"
#include "platform/printable.h"

namespace platform {

DataFolderLock& FolderTextFiles::lock() {
    if (!lock_) lock_ = DataFolderLock::take(folder_);
    return *lock_;
}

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

bool FolderTextFiles::replace(const std::string& name, const std::string& text) {
    DataFolderLock& folderLock = lock();
    const FileWrite written = replaceFile(folderLock, name, text, durable_);
    if (written.ok) {
        if (!failure_.empty() && report_) report_(printable(name) + " is written again");
        failure_.clear();
        if (onReplaced_) onReplaced_(name);
        return true;
    }
    // A folder this game may not write at all is said once for all its files; a lock lost
    // just now may be seen first here.
    if (folderLock.state() != DataFolderLock::State::Held) {
        if (folderLock.lost() && report_) report_(folderLock.why());
        return false;
    }
    const std::string message =
        written.why + "; " + printable(name) + " is kept as it was, without the latest changes";
    if (message != failure_ && report_) report_(message);
    failure_ = message;
    return false;
}

std::string FolderTextFiles::setAside(const std::string& name) {
    const FileWrite moved = moveAside(lock(), name, durable_);
    return moved.ok ? moved.name : std::string();
}

}  // namespace platform
