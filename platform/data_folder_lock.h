#pragma once
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace platform {

// One writer per data folder. The first game started on a folder holds an flock on the lock
// file "keno.lock" in it for as long as it runs. The lock is taken once, at start, before any
// file is read: a game that finds it held by another process, or cannot take it at all (a
// folder it cannot write, something else in the lock's place), plays on from what it read and
// writes nothing in the folder, for good: the folder may change after this game read it, and
// writing then would put old numbers back. For the same reason a game whose keno.lock is
// removed or replaced while it runs (a cleaner, a second game that made a new one) stops
// writing: before each write it checks that keno.lock is still the file it holds.
//
// Within one process every user of one folder (the save file, any file beside it) shares one
// lock: take() gives the one already held, or takes it afresh once nobody holds it.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "keno.lock";

    enum class State {
        Held,           // this process is the folder's writer
        HeldElsewhere,  // another process held the lock at start
        Unavailable,    // the folder or its lock file could not be made or locked at start
        Lost,           // keno.lock was removed or replaced since it was taken
    };

    // The lock of `folder`, taken now if this process does not hold it yet. A missing folder is
    // created (0700, whatever the umask) so that the lock can be taken at start.
    static std::shared_ptr<DataFolderLock> take(const std::filesystem::path& folder);

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // This process may write in the folder now: it holds the lock, and keno.lock in the folder
    // is still the file it holds it on (else the lock is lost from now on).
    bool writer();
    State state() const { return state_; }
    // Another process held the lock when this one tried: nothing is ever written here.
    bool heldElsewhere() const { return state_ == State::HeldElsewhere; }
    bool lost() const { return state_ == State::Lost; }
    // Why writer() is false, as one line ending in what it means for the game ("... this game
    // is not saved").
    const std::string& why() const { return why_; }
    const std::filesystem::path& folder() const { return folder_; }

    // True the first time it is asked for `name`: the caller then clears what a killed
    // writer left of that file (see removeStaleTemporaries).
    bool firstWriteOf(const std::string& name) { return cleaned_.insert(name).second; }

    explicit DataFolderLock(std::filesystem::path folder);  // through take()

private:
    void lock();
    void unavailable(const std::string& why);

    std::filesystem::path folder_;
    int fd_ = -1;
    dev_t device_ = 0;  // of the file the lock is held on
    ino_t inode_ = 0;
    State state_ = State::Unavailable;
    std::string why_;
    std::set<std::string> cleaned_;
};

// Makes `folder` and its missing parents, each 0700 whatever the umask; on failure says why,
// naming the real cause (the first folder that could not be made and the system's reason).
bool makeFolders(const std::filesystem::path& folder, std::string& why);

}  // namespace platform
