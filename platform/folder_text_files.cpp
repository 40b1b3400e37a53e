/*
 * Reads and replaces small text files in one folder and turns each outcome into at most one report
 * line. Reading needs no lock; replacing and setting aside first take the folder's lock through
 * lock() and then keep it. A replacement goes to the write group if there is one, else straight to
 * disk, and both ways end in replaced(), which keeps failure_ up to date.
 */
#include "platform/folder_text_files.h"

#include <cstring>

#include "platform/data_folder_files.h"
#include "platform/folder_write_group.h"
#include "platform/printable.h"

namespace platform {

std::shared_ptr<DataFolderLock>& FolderTextFiles::lock() {
    if (!lock_) lock_ = DataFolderLock::take(folder_);
    return lock_;
}

std::optional<std::string> FolderTextFiles::read(const std::string& name, std::string& why) {
    // An empty why with no text means the file is missing; a filled one means something is there
    // that cannot be used.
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
    return replace(name, text, {}, {});
}

bool FolderTextFiles::replace(const std::string& name, const std::string& text,
                              std::function<void()> begins, std::function<void()> replaced) {
    // In an open group, a newer replacement of the same name drops the waiting one, whose begins
    // and replaced are then never called.
    if (group_) {
        // Flushed itself, and renamed; the folder is flushed with the save file's next write.
        group_->replace(lock(),
                        {name, text, durable_, false, false, std::move(begins),
                         [this, name, replaced = std::move(replaced)](const FileWrite& written) {
                             this->replaced(name, written);
                             if (written.ok && replaced) replaced();
                         }});
        // While the group is open this one still waits, so the answer tells how the last finished
        // replacement left failure_.
        return !failing();
    }
    if (begins) begins();
    const FileWrite written = replaceFile(*lock(), name, text, durable_);
    // The parameter hides the method of the same name, hence this->.
    this->replaced(name, written);
    if (written.ok && replaced) replaced();
    return written.ok;
}

void FolderTextFiles::replaced(const std::string& name, const FileWrite& written) {
    DataFolderLock& folderLock = *lock();
    if (written.ok) {
        if (!failure_.empty() && report_) report_(printable(name) + " is written again");
        failure_.clear();
        if (onReplaced_) onReplaced_(name);
        return;
    }
    // A folder this game may not write at all is said once for all its files; a lock lost
    // just now may be seen first here.
    if (folderLock.state() != DataFolderLock::State::Held) {
        if (folderLock.lost() && report_) report_(folderLock.why());
        return;
    }
    const std::string message =
        written.why + "; " + printable(name) + " is kept as it was, without the latest changes";
    // The same failure three times running is reported once; another reason makes another line,
    // reported anew. failure_ is set even without a reporter, as failing() reads it.
    if (message != failure_ && report_) report_(message);
    failure_ = message;
}

// Returns the new name, or an empty string on failure, without the reason. It acts at once, even
// with a group, and leaves failure_ alone.
std::string FolderTextFiles::setAside(const std::string& name) {
    const FileWrite moved = moveAside(*lock(), name, durable_);
    return moved.ok ? moved.name : std::string();
}

}  // namespace platform
