#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data_folder_files.h"
#include "platform/data_folder_lock.h"

namespace platform {

// The files of one data folder that one moment replaces (a settling: the save file, the recall,
// the hot and cold numbers), replaced together: each written to a temporary beside it and
// flushed, then all put in place, then the folder flushed once for all of them. Between begin()
// and end() a replacement waits here; outside them it is made at once. A file replaced again
// before the group is made waits with its newest bytes only, unless it keeps each replacement
// (the save file: each write moment reaches the disk); then what waits is made first.
//
// A replacement that does not ask for the folder's flush (the files beside the save file) is
// flushed itself and put in place, and its rename reaches the device with the next flush of
// the folder. The file a replacement puts aside is kept under the temporary's name as the next
// one's spare (where the system can swap two names), so that no file is made or freed each
// time; a spare is written over only once the swap that made it was flushed.
class FolderWriteGroup {
public:
    struct Replacement {
        std::string name;
        std::string bytes;
        bool durable = true;
        bool flushesFolder = true;
        bool keepsEach = false;
        std::function<void()> begins;                // before anything on disk changes
        std::function<void(const FileWrite&)> done;  // once it is in place, or failed
    };

    FolderWriteGroup() = default;
    FolderWriteGroup(const FolderWriteGroup&) = delete;
    FolderWriteGroup& operator=(const FolderWriteGroup&) = delete;
    // Flushes the folder if a rename is still owed its flush, and removes the spares: what the
    // folder holds is the game's files alone.
    ~FolderWriteGroup();

    void begin() { open_ = true; }
    // Makes what waits and replaces at once from now on.
    void end() {
        make();
        open_ = false;
    }

    // Replaces `r.name` in the lock's folder, now or with the group.
    void replace(const std::shared_ptr<DataFolderLock>& lock, Replacement r);
    // Makes what waits now, in the order it came.
    void make();

private:
    void drop(const std::string& name);  // closes and forgets the spare of `name`

    struct Waiting {
        std::shared_ptr<DataFolderLock> lock;
        Replacement r;
    };
    struct Kept {
        std::shared_ptr<DataFolderLock> lock;
        Spare spare;
        int flushes = 0;  // the folder's flushes when it became the spare
    };

    std::vector<Waiting> waiting_;
    std::map<std::string, Kept> spares_;  // by the name of the file
    std::filesystem::path folder_;
    int flushes_ = 0;    // of the folder, made here
    bool owed_ = false;  // a rename made since the last of them
    bool open_ = false;
};

}  // namespace platform
