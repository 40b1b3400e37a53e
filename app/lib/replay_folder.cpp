/*
 * Readies the folder a replay plays in and cleans up after it. The constructor either takes the
 * folder named or makes a temporary one, then seed() writes the journal's files under a lock that
 * the object goes on holding. The destructor gives up that lock and removes the folder only if it
 * was made here.
 */
#include "app/lib/replay_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/data_folder_files.h"
#include "platform/printable.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The first carried file `folder` holds (a link or anything else under its name counts), or
// none.
std::optional<std::string> carriedFileIn(const fs::path& folder) {
    for (const CarriedFile& file : carriedFiles()) {
        std::error_code error;
        // symlink_status looks at the name itself, so a link with no target counts as held. So
        // does a name whose look-up fails for a reason other than absence, since its type is then
        // none.
        if (fs::symlink_status(folder / file.name, error).type() != fs::file_type::not_found)
            return file.name;
    }
    return std::nullopt;
}

}  // namespace

ReplayFolder::ReplayFolder(const std::optional<std::string>& dataDir, const StartFiles& startFiles,
                           std::ostream& err) {
    if (dataDir) {
        path_ = *dataDir;
        if (startFiles.empty()) return;
        if (const auto held = carriedFileIn(path_)) {
            err << "keno: " << platform::printable(path_.string()) << " already holds " << *held
                << ": the replay plays on the folder as it is, not on the journal's files\n";
            return;
        }
        seed(startFiles, err);
        return;
    }
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "keno-replay-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path. On failure path_
    // stays empty, which is what ok() tests.
    if (!::mkdtemp(pattern.data())) {  // made 0700
        err << "keno: cannot make a folder to replay in, in " << platform::printable(base.string())
            << " (" << std::strerror(errno) << ")\n";
        return;
    }
    path_ = pattern;
    // Set before seed(), which passes its negation on to replaceFile().
    temporary_ = true;
    seed(startFiles, err);
}

void ReplayFolder::seed(const StartFiles& startFiles, std::ostream& err) {
    lock_ = platform::DataFolderLock::take(path_);
    for (const StartFile& file : startFiles) {
        // An entry without bytes stands for a file the game did not have, so it is left absent.
        if (!file.bytes) continue;
        const platform::FileWrite wrote =
            platform::replaceFile(*lock_, file.name, *file.bytes, !temporary_);
        if (!wrote.ok)
            err << "keno: cannot put the journal's " << file.name << " in "
                << platform::printable(path_.string()) << " (" << wrote.why
                << "); the replay plays without it\n";
    }
}

ReplayFolder::~ReplayFolder() {
    // The lock is let go before the folder it was taken on is removed. The error code keeps a
    // failed removal from throwing out of the destructor.
    lock_.reset();
    if (!temporary_) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace app
