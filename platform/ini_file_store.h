#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/data_folder_files.h"
#include "platform/data_folder_lock.h"
#include "platform/settings_store.h"

namespace platform {

class FolderWriteGroup;

// The settings store as an INI file in one folder.
//
// The file is read at the first open, after the folder's lock is taken (DataFolderLock); from
// then on this store keeps the document in memory, and each close that follows writes replaces
// the file atomically (replaceFile in data_folder_files.h), so the file on disk is always
// either the old or the new version, never a mix. A game that finds the folder held by
// another plays on from what it read and never writes.
//
// Nothing here stops play: a file that is not a save file is set aside before anything
// replaces it, a file or folder that cannot be written is reported and tried again at the
// next close, and every problem is reported once, as one line, through `report`.
class IniFileStore final : public SettingsStore {
public:
    using Reporter = std::function<void(const std::string&)>;
    struct Key {
        std::string section;
        std::string key;
    };

    explicit IniFileStore(std::filesystem::path folder, Reporter report = {});
    ~IniFileStore() override;

    void open(const std::string& fileName) override;
    double read(const std::string& section, const std::string& key, double fallback) override;
    void write(const std::string& section, const std::string& key, double value) override;
    void close() override;

    // The keys of a save file, set before the first open: a file that holds text but none of
    // them, each in its section, is not a save file and is set aside.
    void expectKeys(std::vector<Key> keys) { expected_ = std::move(keys); }
    // Skips the flush to the device on each replacement (the rename stays atomic); for
    // throwaway folders such as the simulator's.
    void setDurable(bool durable) { durable_ = durable; }
    // Replacements made with the group's other files while it is open (one write moment of
    // several files); the group outlives the store.
    void setWriteGroup(FolderWriteGroup* group) { group_ = group; }
    // Called after each close whose writes reached the disk.
    void onSaved(std::function<void()> callback) { onSaved_ = std::move(callback); }
    // Called as each replacement of the file begins, before anything on disk changes.
    void onSaving(std::function<void()> callback) { onSaving_ = std::move(callback); }
    // The text a key holds in the document: what is on disk after a completed close.
    std::optional<std::string> storedText(const std::string& section, const std::string& key) const;
    const std::filesystem::path& folder() const { return folder_; }
    // Why what the game does now is not on disk, the worst first; None while it is.
    enum class Trouble {
        None,
        OpenElsewhere,  // another game holds the folder: nothing is ever saved
        LockLost,       // keno.lock was removed or replaced: nothing more is saved
        CannotWrite,    // the folder or the file cannot be written (a full disk, no permission)
        TooLarge,       // a number grew beyond what a save file holds: nothing more is saved
        KeptAsItIs,     // the file could not be read or kept aside: it is never replaced
    };
    Trouble trouble() const;
    // Another game holds the folder: nothing this game does is saved.
    bool openElsewhere() const { return lock_ && lock_->heldElsewhere(); }
    // The file on disk is kept as it is: progress is not saved this run.
    bool keptAsItIs() const { return frozen_; }
    // Says one line about the save file through the reporter, once however often it comes.
    void report(const std::string& message) { problem(message); }

    // Files larger than this are not a save file of ours: they are set aside, never read.
    static constexpr std::uintmax_t kLargestFile = 1 << 20;
    // Stored numbers beyond this in size are read as damaged (1e308 dollars would make the
    // balance in credits infinite), and the store never writes one: what it writes it reads
    // back. 2^52 lies 2^51 above the largest balance exact to the quarter, more than 10^8 games
    // of the largest pay with its free plays, so play from any readable value stays readable.
    static constexpr double kLargestNumber = 4503599627370496.0;  // 2^52

private:
    void load();
    void startAfresh(const std::string& why);
    std::string keepOriginal();
    bool holdsAnExpectedKey() const;
    void problem(const std::string& message);
    void writeFailed(const std::string& message);
    void saved(const FileWrite& written);

    struct Document;
    std::filesystem::path folder_;
    std::string fileName_;
    Reporter report_;
    std::shared_ptr<DataFolderLock> lock_;
    std::unique_ptr<Document> doc_;
    std::vector<Key> expected_;
    std::function<void()> onSaved_;
    std::function<void()> onSaving_;
    // The file as it was read: one the game cannot take entirely as it stands (a value that
    // is not a number, a key given twice) is copied aside once, before anything replaces it.
    std::string original_;
    unsigned originalMode_ = 0600;
    std::string originalKeptAs_;
    std::set<std::string> reported_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool frozen_ = false;  // the file on disk must not be replaced (unreadable, not set aside)
    bool tooLarge_ = false;
    // What the last failed replacement said; empty once one succeeds. Each new failure is said
    // once, and again after the file could be written in between.
    std::string writeFailure_;
    bool durable_ = true;
    FolderWriteGroup* group_ = nullptr;
    bool waiting_ = false;  // a close's text waits in the group
    static constexpr int kCompactAfterWrites = 1000;
    int writesSinceCompact_ = 0;
};

// Writes a number in its shortest form that reads back as the same number.
std::string formatStoredNumber(double value);
// Reads a whole stored value as a finite number; anything else gives false.
bool parseStoredNumber(const std::string& text, double& value);

}  // namespace platform
