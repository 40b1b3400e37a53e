#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data_folder_lock.h"

// The files of a data folder, read and written so that nothing outside the folder is ever
// touched and a kill at any moment leaves each file as it was or as it became:
//
// - a file is read only when it is a regular file (a link is never followed, a FIFO never
//   opened), and never past a limit;
// - a file is replaced through a temporary file of a unique name beside it, created new
//   (O_CREAT | O_EXCL | O_NOFOLLOW), given the mode of the file it replaces (0600 for a new one)
//   whatever the umask, flushed, renamed over the file, and the folder flushed;
// - a file is set aside under NAME.bad, NAME.bad2, ... and never over an earlier one.
//
// Every write takes the folder's lock and does nothing unless this process is its writer.

namespace platform {

struct FileRead {
    enum class Status {
        Read,        // `bytes` holds the whole file
        Missing,     // there is no such file
        Link,        // a symbolic link: not followed
        NotRegular,  // a folder, a FIFO, a device: not opened
        TooLarge,    // larger than the limit: nothing read
        Unreadable,  // it could not be opened or read: `error` holds errno
    };
    Status status = Status::Missing;
    std::string bytes;
    std::uintmax_t size = 0;
    unsigned mode = 0;  // its permission bits
    int error = 0;
};

// Reads `path` whole if it is a regular file of at most `limit` bytes.
FileRead readFileBounded(const std::filesystem::path& path, std::uintmax_t limit);

struct FileWrite {
    bool ok = false;
    std::string why;   // when not ok: a few words and the system's reason
    std::string name;  // moveAside and copyAside: the name the file is kept under
};

// Replaces the file `name` in the folder with `bytes`. A file that exists must be a regular
// file with its owner's write bit set (a player's read-only mark holds, even for root).
// `durable` false skips the two flushes (the rename stays atomic): for throwaway folders.
FileWrite replaceFile(DataFolderLock& lock, const std::string& name, std::string_view bytes,
                      bool durable = true);

// The folder's own entry flushed to the device: the renames made in it last a power cut.
void flushFolder(const std::filesystem::path& folder);

// A file this process replaced and keeps under a temporary's name, for the next replacement of
// the same file to write over. It is held open, so that no other file can take its inode: the
// name is the spare only while it still leads to what `fd` holds.
struct Spare {
    std::string name;  // in the folder: NAME.tmp-XXXXXXXXXXXX
    int fd = -1;
};
// The status of the file held open at `fd` when `path` (not followed through a link) still
// names it; none otherwise.
std::optional<struct stat> heldFileNamed(const std::filesystem::path& path, int fd);

// A replacement in two steps, so that several files can be replaced together: the new bytes
// written to a temporary beside the file (the spare when it is still as it was left, else a
// new one) and flushed; then the temporary put in the file's place.
struct StagedFile {
    bool ok = false;
    std::string why;
    std::filesystem::path path;
    std::filesystem::path temp;
    bool reused = false;  // `temp` is the spare, written over
    int replaced = -1;    // the file as it was, held open to be kept as the next spare
    bool kept = false;    // putInPlace swapped the two: `replaced` is now at `temp`
    void release();       // closes `replaced`
};
// With `keepReplaced`, the file replaced is held to be swapped out and kept (where the system
// can swap two names).
StagedFile stageFile(DataFolderLock& lock, const std::string& name, std::string_view bytes,
                     bool durable, const Spare* spare = nullptr, bool keepReplaced = false);
// Puts the temporary in the file's place: swapped with it when the file replaced is held (it
// then stays at the temporary's name), else renamed over it. The folder is not flushed.
FileWrite putInPlace(StagedFile& staged);

// Renames the file `name` to a free NAME.badN: atomic, nothing copied, nothing read.
FileWrite moveAside(DataFolderLock& lock, const std::string& name, bool durable = true);

// Writes `bytes` (what `name` held) to a new, free NAME.badN with permission bits `mode`,
// flushed, then read back whole and compared before it counts as kept. A NAME.badN that
// already holds exactly `bytes` is that copy: nothing new is made.
FileWrite copyAside(DataFolderLock& lock, const std::string& name, std::string_view bytes,
                    unsigned mode, bool durable = true);

// How replaceFile names its temporary files: NAME.tmp-XXXXXXXXXXXX, 12 hexadecimal digits.
bool isTemporaryOf(const std::string& name, const std::string& candidate);

}  // namespace platform
