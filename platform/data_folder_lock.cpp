/*
 * Makes one process the writer of a data folder by holding an exclusive flock on a file inside it.
 * Within the process, take() shares one lock object per folder, because a second open of the same
 * file would be refused by the first one's flock. The lock is tried at construction and again
 * whenever writer() is asked, and why_ keeps the reason for a failure. It is released when the
 * last shared owner goes.
 */
#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/printable.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::mutex gHeldLock;
// Weak pointers, so that the map does not keep a lock held after its users have dropped it.
std::map<std::string, std::weak_ptr<DataFolderLock>>& held() {
    static std::map<std::string, std::weak_ptr<DataFolderLock>> locks;
    return locks;
}

// Gives "save" and "./save" the same key. The work is on the text of the path alone, so links are
// not resolved.
std::string keyOf(const fs::path& folder) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(folder, ec);
    return (ec ? folder : absolute).lexically_normal().string();
}

}  // namespace

bool makeFolders(const fs::path& folder, std::string& why) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    // From the deepest folder that exists down to the one asked for.
    std::vector<fs::path> missing;
    // With only /a present, /a/b/c collects c, then b, and the loop below creates them in reverse.
    // symlink_status makes a dangling link count as existing, which ends the walk there.
    for (fs::path p = folder.lexically_normal(); !p.empty(); p = p.parent_path()) {
        if (fs::exists(fs::symlink_status(p, ec))) break;
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may create the same folder between the look
        // and the mkdir.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            why = "cannot create the folder " + printable(it->string()) + " (" +
                  std::strerror(errno) + ")";
            return false;
        }
        ::chmod(it->c_str(), 0700);  // the umask may have taken bits away
    }
    // Catches a regular file standing where the folder should be, since the walk stops at it and
    // mkdir is not tried.
    if (!fs::is_directory(folder, ec)) {
        why = printable(folder.string()) + " is not a folder";
        return false;
    }
    return true;
}

std::shared_ptr<DataFolderLock> DataFolderLock::take(const fs::path& folder) {
    // Held through the construction as well, so two threads asking for one folder cannot each
    // build a lock.
    std::lock_guard guard(gHeldLock);
    auto& slot = held()[keyOf(folder)];
    if (auto lock = slot.lock()) return lock;
    auto lock = std::make_shared<DataFolderLock>(folder);
    slot = lock;
    return lock;
}

// A failed try does not throw: the object exists without the lock, and writer() answers false.
DataFolderLock::DataFolderLock(fs::path folder) : folder_(std::move(folder)) {
    tryLock();
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor lets the flock go
}

void DataFolderLock::tryLock() {
    // Finding the folder held elsewhere is final for this object, even if the other holder quits
    // later; other failures are tried again.
    if (fd_ >= 0 || heldElsewhere_) return;
    if (!makeFolders(folder_, why_)) return;
    const fs::path path = folder_ / kFileName;
    // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO planted in its place is neither followed
    // nor waited on.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        why_ = "cannot write in " + printable(folder_.string()) + " (" + std::strerror(errno) + ")";
        return;
    }
    struct stat info {};
    // Looks at the opened descriptor and not the path, so the check applies to the very file that
    // gets locked.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        why_ = printable(path.string()) + " is not a regular file";
        return;
    }
    // LOCK_NB returns at once instead of waiting for the other holder. errno is copied first
    // because close may change it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            heldElsewhere_ = true;
            why_ = "Keno is open elsewhere on " + printable(folder_.string());
        } else {
            why_ = "cannot lock " + printable(path.string()) + " (" + std::strerror(error) + ")";
        }
        return;
    }
    // The descriptor stays open for the life of the object, since closing it would drop the lock.
    fd_ = fd;
    why_.clear();
}

// While the lock is missing, a call may create folders and open the file, so a folder that becomes
// writable later is picked up.
bool DataFolderLock::writer() {
    tryLock();
    return fd_ >= 0;
}

}  // namespace platform
