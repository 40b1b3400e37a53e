#include "platform/ini_file_store.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/data_folder_files.h"
#include "platform/folder_write_group.h"
#include "platform/printable.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace fs = std::filesystem;

namespace platform {

struct IniFileStore::Document {
    CSimpleIniA ini{true /*utf8*/, false /*multikey*/, false /*multiline*/};
};

std::string formatStoredNumber(double value) {
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return "0";
    return std::string(buffer.data(), end);
}

bool parseStoredNumber(const std::string& text, double& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && (*first == ' ' || *first == '\t')) ++first;
    while (last > first && (last[-1] == ' ' || last[-1] == '\t' || last[-1] == '\r')) --last;
    if (first < last && *first == '+') ++first;
    double parsed = 0;
    auto [end, ec] = std::from_chars(first, last, parsed);
    if (ec != std::errc() || end != last || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

IniFileStore::IniFileStore(fs::path folder, Reporter report)
    : folder_(std::move(folder)), report_(std::move(report)), doc_(std::make_unique<Document>()) {
    // Through stdio rather than std::cerr, which would bring the C++ library's locales into the
    // browser's program.
    if (!report_)
        report_ = [](const std::string& line) {
            const std::string text = "keno: " + line + "\n";
            std::fwrite(text.data(), 1, text.size(), stderr);
        };
}

IniFileStore::~IniFileStore() = default;

void IniFileStore::problem(const std::string& message) {
    if (reported_.insert(message).second) report_(message);
}

void IniFileStore::writeFailed(const std::string& message) {
    if (message != writeFailure_) report_(message);
    writeFailure_ = message;
}

IniFileStore::Trouble IniFileStore::trouble() const {
    if (!lock_) return Trouble::None;
    switch (lock_->state()) {
        case DataFolderLock::State::HeldElsewhere:
            return Trouble::OpenElsewhere;
        case DataFolderLock::State::Lost:
            return Trouble::LockLost;
        case DataFolderLock::State::Unavailable:
            return Trouble::CannotWrite;
        case DataFolderLock::State::Held:
            break;
    }
    if (tooLarge_) return Trouble::TooLarge;
    if (frozen_) return Trouble::KeptAsItIs;
    if (!writeFailure_.empty()) return Trouble::CannotWrite;
    return Trouble::None;
}

namespace {
// Save files are short text; control bytes other than tab and line ends mean it is not one.
bool looksLikeText(const std::string& bytes) {
    for (unsigned char c : bytes)
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

// The first "section/key" that the file gives more than once (keys compare as the store
// compares them, ignoring case); only the last would survive the next save.
std::string repeatedKey(const std::string& bytes) {
    CSimpleIniA all{true /*utf8*/, true /*multikey*/, false /*multiline*/};
    if (all.LoadData(bytes) < 0) return {};
    CSimpleIniA::TNamesDepend sections;
    all.GetAllSections(sections);
    for (const auto& section : sections) {
        const auto* keys = all.GetSection(section.pItem);
        if (!keys) continue;
        for (const auto& [entry, value] : *keys)
            if (keys->count(entry) > 1) return std::string(section.pItem) + "/" + entry.pItem;
    }
    return {};
}
}  // namespace

void IniFileStore::open(const std::string& fileName) {
    if (loaded_ && fileName == fileName_) return;
    fileName_ = fileName;
    loaded_ = true;
    dirty_ = false;
    frozen_ = false;
    doc_ = std::make_unique<Document>();
    // The lock comes before the read: what this game writes must build on what it read.
    if (!lock_) lock_ = DataFolderLock::take(folder_);
    if (lock_->state() != DataFolderLock::State::Held) problem(lock_->why());
    load();
}

namespace {
bool onlySpaces(const std::string& bytes) {
    return bytes.find_first_not_of(" \t\r\n") == std::string::npos;
}
}  // namespace

bool IniFileStore::holdsAnExpectedKey() const {
    if (expected_.empty()) return true;
    for (const auto& k : expected_)
        if (doc_->ini.GetValue(k.section.c_str(), k.key.c_str(), nullptr)) return true;
    return false;
}

void IniFileStore::load() {
    const fs::path path = folder_ / fileName_;
    const std::string shown = printable(path.string());
    FileRead file = readFileBounded(path, kLargestFile);
    switch (file.status) {
        case FileRead::Status::Missing:
            return;  // a first launch
        case FileRead::Status::Link:
            frozen_ = true;
            problem(shown + " is a symbolic link; it is not read, and this game is not saved");
            return;
        case FileRead::Status::NotRegular:
            frozen_ = true;
            problem(shown + " is not a regular file; playing on without saving");
            return;
        case FileRead::Status::Unreadable:
            frozen_ = true;
            problem("cannot read " + shown + " (" + std::strerror(file.error) +
                    "); playing on without saving");
            return;
        case FileRead::Status::TooLarge:
            startAfresh("is larger than a save file can be");
            return;
        case FileRead::Status::Read:
            break;
    }
    originalMode_ = file.mode;
    std::string why;
    if (!looksLikeText(file.bytes))
        why = "is not a text file";
    else if (doc_->ini.LoadData(file.bytes) < 0)
        why = "cannot be read as INI";
    else if (!onlySpaces(file.bytes) && !holdsAnExpectedKey())
        why = "holds none of the keys of a save file";
    if (!why.empty()) {
        startAfresh(why);
        return;
    }
    // Nothing to keep, and a first launch follows; but something emptied the player's file.
    if (onlySpaces(file.bytes)) problem(shown + " is empty; starting afresh");
    original_ = std::move(file.bytes);
    if (const std::string key = repeatedKey(original_); !key.empty()) {
        const std::string kept = keepOriginal();
        problem(shown + " holds " + printable(key) + " more than once; using the last" +
                (kept.empty() ? "" : " (the file as it was is kept as " + kept + ")"));
    }
}

// The file cannot be played on at all: it goes aside whole, by a rename, and the game starts
// as on a first launch. If it cannot be moved, nothing is ever written over it.
void IniFileStore::startAfresh(const std::string& why) {
    doc_ = std::make_unique<Document>();
    const std::string shown = printable((folder_ / fileName_).string());
    if (lock_->state() != DataFolderLock::State::Held) {
        frozen_ = true;
        problem(shown + " " + why + "; starting afresh");
        return;
    }
    const FileWrite aside = moveAside(*lock_, fileName_, durable_);
    if (!aside.ok) {
        frozen_ = true;
        problem(shown + " " + why + " and " + aside.why + "; playing on without saving");
        return;
    }
    problem(shown + " " + why + "; kept it as " + printable(aside.name) + " and started afresh");
}

// The name of the copy, or empty when none could be made; then the file is never replaced.
std::string IniFileStore::keepOriginal() {
    if (!originalKeptAs_.empty() || frozen_) return originalKeptAs_;
    if (lock_->state() != DataFolderLock::State::Held) return {};
    const FileWrite copy = copyAside(*lock_, fileName_, original_, originalMode_, durable_);
    if (copy.ok)
        originalKeptAs_ = printable(copy.name);
    else
        frozen_ = true;
    return originalKeptAs_;
}

double IniFileStore::read(const std::string& section, const std::string& key, double fallback) {
    const char* text = doc_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!text) return fallback;
    double value = 0;
    const bool number = parseStoredNumber(text, value);
    if (number && std::fabs(value) <= kLargestNumber) return value;
    const std::string kept = keepOriginal();
    problem("savedata value " + printable(section + "/" + key) + " = \"" + printable(text, 40) +
            "\" " + (number ? "is beyond 2^52, more than a save file holds" : "is not a number") +
            "; using " + formatStoredNumber(fallback) +
            (kept.empty() ? "; the file is kept as it is and progress is not saved"
                          : " (the file as it was is kept as " + kept + ")"));
    // The damage lives on only in the copy: the next write moment leaves a clean file.
    doc_->ini.SetValue(section.c_str(), key.c_str(), formatStoredNumber(fallback).c_str());
    return fallback;
}

std::optional<std::string> IniFileStore::storedText(const std::string& section,
                                                    const std::string& key) const {
    const char* text = doc_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!text) return std::nullopt;
    return std::string(text);
}

void IniFileStore::write(const std::string& section, const std::string& key, double value) {
    // The text that waits was laid out from the document as it is now: it goes first.
    if (waiting_) group_->make();
    // A value the next start would refuse is never written: the file stays as it last was.
    if (!(std::fabs(value) <= kLargestNumber)) {
        if (!tooLarge_)
            problem("savedata value " + printable(section + "/" + key) + " = " +
                    formatStoredNumber(value) +
                    " is beyond 2^52, more than a save file holds; the file is kept as it was "
                    "and progress is no longer saved");
        tooLarge_ = frozen_ = true;
        return;
    }
    doc_->ini.SetValue(section.c_str(), key.c_str(), formatStoredNumber(value).c_str());
    dirty_ = true;
    // SimpleIni keeps every value it was ever given until the document is reset, so a game
    // that plays for hours would pile them up; laying the document out and reading it back
    // keeps only what it holds (its keys, their order and its comments).
    if (++writesSinceCompact_ >= kCompactAfterWrites) {
        writesSinceCompact_ = 0;
        std::string text;
        auto fresh = std::make_unique<Document>();
        if (doc_->ini.Save(text) >= 0 && fresh->ini.LoadData(text) >= 0) doc_ = std::move(fresh);
    }
}

void IniFileStore::close() {
    // A text that waits in the group holds every write so far (a write makes it first).
    if (!dirty_ || waiting_) return;
    // The load or the lock said why already, and that play goes on without saving.
    if (frozen_ || lock_->state() != DataFolderLock::State::Held) return;
    std::string text;
    if (doc_->ini.Save(text) < 0) {
        problem("cannot lay out the save file; not saved");
        return;
    }
    if (group_) {
        waiting_ = true;
        group_->replace(lock_, {fileName_, std::move(text), durable_, true, true, onSaving_,
                                [this](const FileWrite& written) { saved(written); }});
        return;
    }
    if (onSaving_) onSaving_();
    saved(replaceFile(*lock_, fileName_, text, durable_));
}

void IniFileStore::saved(const FileWrite& saved) {
    waiting_ = false;
    if (lock_->lost()) {
        problem(lock_->why());
        return;
    }
    if (!saved.ok) {
        writeFailed(saved.why + "; progress is not saved yet");
        return;
    }
    if (!writeFailure_.empty())
        report_(printable((folder_ / fileName_).string()) + " is saved again");
    writeFailure_.clear();
    dirty_ = false;
    if (onSaved_) onSaved_();
}

}  // namespace platform
