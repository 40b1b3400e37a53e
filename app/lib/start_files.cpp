/*
 * Holds the one list of files a journal carries and reads them from a data folder under its lock.
 * Looking a file up by name and reading the folder both go through that list, so an addition to it
 * reaches both.
 */
#include "app/lib/start_files.h"

#include "core/history_recorder.h"
#include "core/save_file.h"
#include "extras/hot_cold_file.h"
#include "extras/settings_file.h"
#include "platform/data_folder_files.h"
#include "platform/folder_text_files.h"
#include "platform/ini_file_store.h"

namespace app {

const std::vector<CarriedFile>& carriedFiles() {
    // Built on the first call and kept until the program ends, so pointers from carriedFile stay
    // valid.
    static const std::vector<CarriedFile> files = {
        {core::kSaveFileName, platform::IniFileStore::kLargestFile},
        {core::kHistoryFile, platform::FolderTextFiles::kLargestFile},
        {extras::kSettingsFile, platform::FolderTextFiles::kLargestFile},
        {extras::kHotColdFile, platform::FolderTextFiles::kLargestFile},
    };
    return files;
}

const CarriedFile* carriedFile(const std::string& name) {
    for (const CarriedFile& file : carriedFiles())
        if (name == file.name) return &file;
    return nullptr;
}

FolderAtStart readFolderAtStart(const std::filesystem::path& folder) {
    FolderAtStart at;
    // The lock is taken before the first read; afterwards another process could change a file
    // between two reads.
    at.lock = platform::DataFolderLock::take(folder);
    for (const CarriedFile& file : carriedFiles()) {
        platform::FileRead read = platform::readFileBounded(folder / file.name, file.limit);
        StartFile start{file.name, std::nullopt};
        // A file that was not read still gets its entry, without bytes, so the result matches the
        // list in length and order.
        if (read.status == platform::FileRead::Status::Read) start.bytes = std::move(read.bytes);
        at.files.push_back(std::move(start));
    }
    return at;
}

}  // namespace app
