#include "platform/ini_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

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
    if (!report_) report_ = [](const std::string& line) { std::cerr << "keno: " << line << '\n'; };
}

IniFileStore::~IniFileStore() = default;

void IniFileStore::problem(const std::string& message) {
    if (reported_.insert(message).second) report_(message);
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
    load();
}

void IniFileStore::load() {
    const fs::path path = folder_ / fileName_;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) return;  // a first launch
    if (status.type() != fs::file_type::regular) {
        frozen_ = true;
        problem(path.string() + " is not a regular file; playing on without saving");
        return;
    }
    const auto size = fs::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        frozen_ = true;
        problem("cannot read " + path.string() + "; playing on without saving");
        return;
    }
    std::string bytes;
    if (size > kLargestFile) {
        bytes.resize(kLargestFile + 1);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    } else {
        std::ostringstream all;
        all << in.rdbuf();
        bytes = all.str();
    }
    std::string why;
    if (size > kLargestFile)
        why = "is larger than a save file can be";
    else if (!looksLikeText(bytes))
        why = "is not a text file";
    else if (doc_->ini.LoadData(bytes) < 0)
        why = "cannot be read as INI";
    if (why.empty()) {
        // Nothing to keep, and a first launch follows; but something emptied the player's file.
        if (bytes.empty()) problem(path.string() + " is empty; starting afresh");
        original_ = std::move(bytes);
        if (const std::string key = repeatedKey(original_); !key.empty()) {
            const std::string kept = keepOriginal();
            problem(path.string() + " holds " + key + " more than once; using the last" +
                    (kept.empty() ? "" : " (the file as it was is kept as " + kept + ")"));
        }
        return;
    }
    doc_ = std::make_unique<Document>();
    if (size > kLargestFile) {
        // Copy the whole file aside, not just what was read.
        std::ifstream whole(path, std::ios::binary);
        std::ostringstream all;
        all << whole.rdbuf();
        bytes = all.str();
    }
    if (!setAside(bytes, why)) frozen_ = true;
}

std::string IniFileStore::writeAside(const std::string& bytes) {
    const fs::path path = folder_ / fileName_;
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = path;
        aside += n == 1 ? ".bad" : ".bad" + std::to_string(n);
        // O_EXCL: an earlier copy is never overwritten.
        const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (wrote <= 0) break;
            done += static_cast<std::size_t>(wrote);
        }
        const bool ok = done == bytes.size() && ::fsync(fd) == 0;
        ::close(fd);
        if (!ok) {
            std::error_code ec;
            fs::remove(aside, ec);
            return {};
        }
        return aside.filename().string();
    }
    return {};
}

bool IniFileStore::setAside(const std::string& bytes, const std::string& why) {
    const fs::path path = folder_ / fileName_;
    const std::string aside = writeAside(bytes);
    if (aside.empty()) {
        problem(path.string() + " " + why +
                " and could not be copied aside; playing on without saving");
        return false;
    }
    problem(path.string() + " " + why + "; kept it as " + aside + " and started afresh");
    return true;
}

// The name of the copy, or empty when none could be made; then the file is never replaced.
std::string IniFileStore::keepOriginal() {
    if (!originalKeptAs_.empty() || frozen_) return originalKeptAs_;
    originalKeptAs_ = writeAside(original_);
    if (originalKeptAs_.empty()) frozen_ = true;
    return originalKeptAs_;
}

double IniFileStore::read(const std::string& section, const std::string& key, double fallback) {
    const char* text = doc_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!text) return fallback;
    double value = 0;
    if (!parseStoredNumber(text, value)) {
        const std::string kept = keepOriginal();
        problem("savedata value " + section + "/" + key + " = \"" +
                std::string(text).substr(0, 40) + "\" is not a number; using " +
                formatStoredNumber(fallback) +
                (kept.empty() ? "; the file is kept as it is and progress is not saved"
                              : " (the file as it was is kept as " + kept + ")"));
        return fallback;
    }
    return value;
}

std::optional<std::string> IniFileStore::storedText(const std::string& section,
                                                    const std::string& key) const {
    const char* text = doc_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!text) return std::nullopt;
    return std::string(text);
}

void IniFileStore::write(const std::string& section, const std::string& key, double value) {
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
    if (!dirty_) return;
    // The load said why already, and that play goes on without saving.
    if (frozen_) return;
    std::string text;
    if (doc_->ini.Save(text) < 0) {
        problem("cannot lay out the save file; not saved");
        return;
    }
    if (onSaving_) onSaving_();
    if (replaceFile(text)) {
        dirty_ = false;
        if (onSaved_) onSaved_();
    }
}

bool IniFileStore::replaceFile(const std::string& text) {
    const fs::path path = folder_ / fileName_;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The mode bits, not access(): a player's read-only mark holds even for root.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0) {
        problem(path.string() + " is read-only; progress is not saved");
        return false;
    }
    fs::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        problem("cannot write in " + folder_.string() + " (" + std::strerror(errno) +
                "); progress is not saved yet");
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (ok && durable_) ok = ::fsync(fd) == 0;
    const int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        const int why = ok ? errno : savedErrno;
        ::unlink(temp.c_str());
        problem("cannot save " + path.string() + " (" + std::strerror(why) +
                "); the previous file is kept");
        return false;
    }
    if (durable_) {
        const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

}  // namespace platform
