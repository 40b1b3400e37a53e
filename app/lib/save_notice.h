#pragma once
#include "platform/folder_text_files.h"
#include "platform/ini_file_store.h"

namespace app {

// Why the game on screen is not (wholly) kept on disk, for the notice the window shows while
// it lasts; the worst cause first, None while everything is saved.
enum class SaveNotice {
    None,
    OpenElsewhere,  // another game holds the data folder
    LockLost,       // keno.lock was removed or replaced under the game
    CannotWrite,    // a full disk, a folder or file that cannot be written
    TooLarge,       // a number grew beyond what the save file holds
    KeptAsItIs,     // the save file could not be read, and is never replaced
    RecallNotKept,  // the save file is written, the recall's file is not
};

inline SaveNotice saveNotice(const platform::IniFileStore& store,
                             const platform::FolderTextFiles& recall) {
    using Trouble = platform::IniFileStore::Trouble;
    switch (store.trouble()) {
        case Trouble::OpenElsewhere:
            return SaveNotice::OpenElsewhere;
        case Trouble::LockLost:
            return SaveNotice::LockLost;
        case Trouble::CannotWrite:
            return SaveNotice::CannotWrite;
        case Trouble::TooLarge:
            return SaveNotice::TooLarge;
        case Trouble::KeptAsItIs:
            return SaveNotice::KeptAsItIs;
        case Trouble::None:
            break;
    }
    return recall.failing() ? SaveNotice::RecallNotKept : SaveNotice::None;
}

}  // namespace app
