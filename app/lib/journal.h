#pragma once
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/lib/start_files.h"
#include "platform/input.h"

// The journal of a session: the seed, the data folder's files as the game read them at its
// start, and every input event with the frame it was handled in. Replaying it reproduces the
// session exactly. One line each, but for the files' bytes:
//
//   seed N              optional, first
//   file NAME BYTES     a file of the folder (carriedFiles()), then exactly BYTES bytes (any
//                       bytes, line breaks and NULs included) and a line end; BYTES at most
//                       the game's limit for that file
//   file NAME none      the game had no such file to read
//   FRAME press X Y     X and Y in layout units (960 x 640)
//   FRAME move X Y
//   FRAME release
//   FRAME back
//   FRAME reminder      the reminder of the time played was shown
//   FRAME key NAME      NAME one of space, enter, up, down, left, right, b, e, h, m, q, r, s
//
// Files come after the seed and before any event, each name once. FRAME counts from 1 to
// 2^63 - 1 and never goes back. Blank lines, lines starting with '#' and a UTF-8 byte order
// mark before the first line are skipped. No line, comments included, may hold more than
// kMostLineBytes before its line end, nor a file more than its limit: the journal is read in
// bounded memory. A journal without files (older ones) replays from no files at all.

namespace app {

// The last frame a journal or --frames may name: 2^63 - 1, so that one frame more is still a
// number and no count of frames wraps around.
inline constexpr std::uint64_t kLastFrameNumber = 9223372036854775807ULL;

// The longest line a journal may hold, its line end ("\n" or "\r\n") not counted: a thousand
// times the longest event line, and a file without a line break is refused once this much of
// it is read, not after all of it.
inline constexpr std::size_t kMostLineBytes = 64 * 1024;

// `text` as a frame number, or none when it is not a whole number from 1 to kLastFrameNumber.
std::optional<std::uint64_t> frameNumber(std::string_view text);

struct Journal {
    std::optional<std::uint64_t> seed;
    StartFiles startFiles;  // empty: the journal carries none
    std::vector<platform::InputEvent> events;
};

// A line that is not one of the forms above.
class JournalError : public std::runtime_error {
public:
    JournalError(std::uint64_t line, const std::string& why)
        : std::runtime_error("line " + std::to_string(line) + ": " + why), line_(line) {}
    std::uint64_t line() const { return line_; }

private:
    std::uint64_t line_;
};

// Reads a journal a line at a time, in memory bounded by its longest line and its files
// whatever its length: the seed and the files as it is made, then one event a call.
class JournalReader {
public:
    // Reads up to the first event. Throws JournalError.
    explicit JournalReader(std::istream& in);
    JournalReader(const JournalReader&) = delete;
    JournalReader& operator=(const JournalReader&) = delete;

    const std::optional<std::uint64_t>& seed() const { return seed_; }
    const StartFiles& startFiles() const { return startFiles_; }
    // The next event, or none at the journal's end. Throws JournalError.
    std::optional<platform::InputEvent> next();

private:
    std::optional<platform::InputEvent> readEvent();
    void readSeed();
    void readFile();

    std::istream& in_;
    std::optional<std::uint64_t> seed_;
    StartFiles startFiles_;
    std::optional<platform::InputEvent> first_;  // read by the constructor, not yet taken
    bool anyEvent_ = false;
    std::uint64_t lastFrame_ = 0;
    std::uint64_t number_ = 0;  // of the line read last
    std::string line_;
    std::vector<std::string_view> words_;  // of line_
};

Journal parseJournal(std::istream& in);  // throws JournalError

// The journal in a file, or none after one line on `err` saying why it cannot be replayed
// ("keno: FILE: line N: why").
std::optional<Journal> readJournalFile(const std::string& path, std::ostream& err);
// A journal file opened to be read, or none after one line on `err` saying why it cannot be.
std::unique_ptr<std::ifstream> openJournalFile(const std::string& path, std::ostream& err);
// The line on `err` that says why the journal at `path` cannot be replayed.
void sayJournalRefused(std::ostream& err, const std::string& path, const JournalError& error);

// One event as its journal line, without the line break; coordinates in their shortest form
// that reads back as the same number.
std::string journalLine(const platform::InputEvent& event);

// Writes a journal as it happens: the seed line first, then the start files, then one line
// per event, flushed so that a session that ends abruptly keeps what came before. `lines`,
// when given, gets the same seed and event lines but not the files (a console shows lines).
class JournalWriter {
public:
    // Takes the text of one write (the start, or one event's line): a place to flush.
    using Sink = std::function<void(std::string_view)>;

    JournalWriter(std::ostream& out, std::optional<std::uint64_t> seed,
                  const StartFiles& startFiles = {}, std::ostream* lines = nullptr);
    // The same into sinks, for a program that keeps no streams (the browser's: a stream brings
    // the C++ library's locales, 30 KB with gzip).
    JournalWriter(Sink out, std::optional<std::uint64_t> seed, const StartFiles& startFiles,
                  Sink lines);
    void write(const platform::InputEvent& event);

private:
    Sink out_;
    Sink lines_;
};

void writeJournal(std::ostream& out, const Journal& journal);

}  // namespace app
