/*
 * Makes this process the only writer of a data folder by holding an flock on a file inside it.
 * take() hands out a living lock or builds one, whose constructor runs lock(): make the folder,
 * open and check the lock file, lock it, and record the outcome in state_ and why_. After that the
 * state changes at most once, from Held to Lost, when writer() no longer finds the same file under
 * the name.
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
// Weak pointers, so the table keeps no lock alive; used only under gHeldLock.
std::map<std::string, std::weak_ptr<DataFolderLock>>& held() {
    static std::map<std::string, std::weak_ptr<DataFolderLock>> locks;
    return locks;
}

// Different spellings of a folder must meet in one key: from /srv, "data/../save" and "/srv/save"
// both give "/srv/save". Links are not resolved.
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
    // With only /a there, /a/b/c collects c, then b, and the loop below makes b before c. A
    // relative path ends at the empty path, an absolute one at the root, which is its own parent.
    for (fs::path p = folder.lexically_normal(); !p.empty(); p = p.parent_path()) {
        if (fs::exists(fs::symlink_status(p, ec))) break;
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is no failure: another process may have made the folder since the look above.
        // Whether it really is a folder is checked at the end.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            why = "cannot create the folder " + printable(it->string()) + " (" +
                  std::strerror(errno) + ")";
            return false;
        }
        ::chmod(it->c_str(), 0700);  // the umask may have taken bits away
    }
    if (!fs::is_directory(folder, ec)) {
        why = printable(folder.string()) + " is not a folder";
        return false;
    }
    return true;
}

std::shared_ptr<DataFolderLock> DataFolderLock::take(const fs::path& folder) {
    // Held until the new lock is built: a second flock through another descriptor would be refused
    // even within this process, and the game would take itself for another one.
    std::lock_guard guard(gHeldLock);
    auto& slot = held()[keyOf(folder)];
    if (auto lock = slot.lock()) return lock;
    auto lock = std::make_shared<DataFolderLock>(folder);
    slot = lock;
    return lock;
}

DataFolderLock::DataFolderLock(fs::path folder) : folder_(std::move(folder)) {
    lock();
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor lets the flock go
}

namespace {
std::string reason(int error) {
    return std::string(" (") + std::strerror(error) + ")";
}
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}
constexpr const char* kNotSaved = "; this game is not saved";
}  // namespace

void DataFolderLock::unavailable(const std::string& why) {
    state_ = State::Unavailable;
    why_ = why + kNotSaved;
}

void DataFolderLock::lock() {
    std::string why;
    if (!makeFolders(folder_, why)) return unavailable(why);
    const fs::path path = folder_ / kFileName;
    const std::string shown = printable(path.string());
    struct stat info {};
    const bool exists = ::lstat(path.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode))
        return unavailable(shown + " is " + kindOf(info.st_mode) + ", not the game's lock file");
    // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO planted in its place since the look above is
    // neither followed nor waited on.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Saved at once, since later calls may change errno.
        const int error = errno;
        if (error == ELOOP)
            return unavailable(shown + " is a symbolic link, not the game's lock file");
        if (exists) return unavailable("cannot open " + shown + reason(error));
        if (error == EACCES || error == EPERM || error == EROFS)
            return unavailable("cannot write in " + printable(folder_.string()) + reason(error) +
                               " to make " + kFileName);
        return unavailable("cannot create " + shown + reason(error));
    }
    // The lstat above looked at a name; this looks at the file really opened, and leaves in info
    // the device and inode that writer() compares with.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return unavailable(shown + " is not a regular file, not the game's lock file");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            state_ = State::HeldElsewhere;
            why_ = "Keno is open elsewhere on " + printable(folder_.string()) +
                   ": this game is not saved";
            return;
        }
        return unavailable("cannot lock " + shown + reason(error));
    }
    // Reached only with the flock held; on every earlier return fd_ stays -1 and the destructor
    // closes nothing.
    fd_ = fd;
    device_ = info.st_dev;
    inode_ = info.st_ino;
    state_ = State::Held;
    why_.clear();
}

bool DataFolderLock::writer() {
    if (state_ != State::Held) return false;
    // A look at the name before each write: between it and the write's rename another game
    // could take a new keno.lock only within those few microseconds.
    const fs::path path = folder_ / kFileName;
    struct stat info {};
    // An inode number is unique only within its device, so both are compared. Our open descriptor
    // keeps the inode in use, so a new file cannot get the same number. A failed lstat counts as
    // lost too.
    if (::lstat(path.c_str(), &info) == 0 && info.st_dev == device_ && info.st_ino == inode_)
        return true;
    state_ = State::Lost;
    why_ = printable(path.string()) +
           " was removed or replaced while this game ran, so another game may hold the folder;"
           " this game is no longer saved";
    return false;
}

}  // namespace platform
