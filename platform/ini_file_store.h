#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/settings_store.h"

namespace platform {

// The settings store as an INI file in one folder.
//
// The file is read at the first open; from then on this store is its only writer and keeps
// the document in memory. Each close that follows writes replaces the file atomically
// (a temporary file beside it, flushed, then renamed over it), so the file on disk is always
// either the old or the new version, never a mix.
//
// Nothing here stops play: a file that cannot be read as INI is copied aside before anything
// replaces it, a file or folder that cannot be written is reported and tried again at the next
// close, and every problem is reported once, as one line, through `report`.
class IniFileStore final : public SettingsStore {
public:
    using Reporter = std::function<void(const std::string&)>;

    explicit IniFileStore(std::filesystem::path folder, Reporter report = {});
    ~IniFileStore() override;

    void open(const std::string& fileName) override;
    double read(const std::string& section, const std::string& key, double fallback) override;
    void write(const std::string& section, const std::string& key, double value) override;
    void close() override;

    // Skips the flush to the device on each replacement (the rename stays atomic); for
    // throwaway folders such as the simulator's.
    void setDurable(bool durable) { durable_ = durable; }
    // Called after each close whose writes reached the disk.
    void onSaved(std::function<void()> callback) { onSaved_ = std::move(callback); }
    // Called as each replacement of the file begins, before anything on disk changes.
    void onSaving(std::function<void()> callback) { onSaving_ = std::move(callback); }
    // The text a key holds in the document: what is on disk after a completed close.
    std::optional<std::string> storedText(const std::string& section, const std::string& key) const;
    const std::filesystem::path& folder() const { return folder_; }
    // Says one line about the save file through the reporter, once however often it comes.
    void report(const std::string& message) { problem(message); }

    // Files larger than this are not a save file of ours: they are set aside, not parsed.
    static constexpr std::uintmax_t kLargestFile = 1 << 20;

private:
    void load();
    bool setAside(const std::string& bytes, const std::string& why);
    std::string writeAside(const std::string& bytes);
    std::string keepOriginal();
    bool replaceFile(const std::string& text);
    void problem(const std::string& message);

    struct Document;
    std::filesystem::path folder_;
    std::string fileName_;
    Reporter report_;
    std::unique_ptr<Document> doc_;
    std::function<void()> onSaved_;
    std::function<void()> onSaving_;
    // The file as it was read: one the game cannot take entirely as it stands (a value that
    // is not a number, a key given twice) is copied aside once, before anything replaces it.
    std::string original_;
    std::string originalKeptAs_;
    std::set<std::string> reported_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool frozen_ = false;  // the file on disk must not be replaced (unreadable, not set aside)
    bool durable_ = true;
    static constexpr int kCompactAfterWrites = 1000;
    int writesSinceCompact_ = 0;
};

// Writes a number in its shortest form that reads back as the same number.
std::string formatStoredNumber(double value);
// Reads a whole stored value as a finite number; anything else gives nullopt.
bool parseStoredNumber(const std::string& text, double& value);

}  // namespace platform
