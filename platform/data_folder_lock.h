#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace platform {

// One writer per data folder. The first game started on a folder holds an flock on the lock
// file "keno.lock" in it for as long as it runs; a game that finds the lock held by another
// process plays on from what it read and writes nothing in the folder, for good: the other
// game may have saved since this one read, so taking over later would put old numbers back.
//
// Within one process every user of one folder (the save file, any file beside it) shares one
// lock: take() gives the one already held, or takes it afresh once nobody holds it.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "keno.lock";

    // The lock of `folder`, taken now if this process does not hold it yet. A missing folder is
    // created (0700, whatever the umask) so that the lock can be taken at start.
    static std::shared_ptr<DataFolderLock> take(const std::filesystem::path& folder);

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // This process may write in the folder now. When the folder or its lock file could not
    // be made (no permission, a full disk), it tries again: nobody else could write there.
    bool writer();
    // Another process held the lock when this one tried: nothing is ever written here.
    bool heldElsewhere() const { return heldElsewhere_; }
    // Why writer() is false, as a few words ("cannot create ... (Permission denied)").
    const std::string& why() const { return why_; }
    const std::filesystem::path& folder() const { return folder_; }

    // True the first time it is asked for `name`: the caller then clears what a killed
    // writer left of that file (see removeStaleTemporaries).
    bool firstWriteOf(const std::string& name) { return cleaned_.insert(name).second; }

    explicit DataFolderLock(std::filesystem::path folder);  // through take()

private:
    void tryLock();

    std::filesystem::path folder_;
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string why_;
    std::set<std::string> cleaned_;
};

// Makes `folder` and its missing parents, each 0700 whatever the umask; on failure says why,
// naming the real cause (the first folder that could not be made and the system's reason).
bool makeFolders(const std::filesystem::path& folder, std::string& why);

}  // namespace platform
