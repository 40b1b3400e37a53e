/*
 * Reads and writes journals of input events, one text line per event, after an optional seed line
 * and file blocks. Building a reader already reads up to the first event, so the seed and the
 * files are complete before anyone asks for them; next() hands out that event and then reads on.
 * Each line is split into words that point into the line buffer, and its first word decides who
 * handles it. A fault throws JournalError with its line number, which readJournalFile turns into a
 * message and an empty result. The writer emits the same form in the same order.
 */
#include "app/lib/journal.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <utility>

#include "app/lib/seed_number.h"
#include "platform/printable.h"
#include "platform/text_lines.h"

namespace app {

using platform::InputEvent;
using platform::printable;

namespace {

// The words of `line` into `out`, split at white space as `>>` splits them in the classic
// locale; views into `line`.
void splitWords(std::string_view line, std::vector<std::string_view>& out) {
    out.clear();
    platform::TextWords words(line);
    for (std::string_view word; words.next(word);) out.push_back(word);
}

// The end pointer must reach the end of the text: "12x" parses as 12 but stops at the x, so it is
// refused. For an unsigned type "-1" is refused too.
template <class T>
bool parseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end;
}

// from_chars also takes "inf" and "nan", which the finite test turns away.
bool parseCoordinate(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end && std::isfinite(value);
}

// Compares with the names that journalLine writes, so reading and writing share one spelling.
std::optional<InputEvent::Kind> kindNamed(std::string_view word) {
    for (auto kind : {InputEvent::Kind::Press, InputEvent::Kind::Move, InputEvent::Kind::Release,
                      InputEvent::Kind::Back, InputEvent::Kind::Key, InputEvent::Kind::Reminder})
        if (word == platform::kindName(kind)) return kind;
    return std::nullopt;
}

bool takesPosition(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::Press || kind == InputEvent::Kind::Move;
}

std::string shortest(double value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, ptr) : "0";
}

constexpr std::size_t kMostShown = 40;  // of a word that is wrong

// The next line of `in` into `line`, without its "\n" or "\r\n"; false at the end of the
// input. Stops reading once the line is longer than kMostLineBytes, with `tooLong` set.
bool nextLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    // Reading the buffer directly leaves the stream's state flags alone, so the return value is
    // the only sign of the end.
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return false;
    using Traits = std::streambuf::traits_type;
    for (;;) {
        const Traits::int_type c = buffer->sbumpc();
        // A last line without a line end still counts unless it is empty, so a journal ending in
        // "\n" gives no extra line.
        if (Traits::eq_int_type(c, Traits::eof())) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return !line.empty();
        }
        if (Traits::to_char_type(c) == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        line.push_back(Traits::to_char_type(c));
        // One byte more may be the '\r' of a "\r\n".
        if (line.size() > kMostLineBytes + 1 ||
            (line.size() == kMostLineBytes + 1 && line.back() != '\r')) {
            // A line of exactly kMostLineBytes plus '\r' gets past this test and is trimmed at its
            // '\n'; another byte after that '\r' lands here. The rest of the line stays unread, so
            // the caller has to give up, as readEvent does.
            tooLong = true;
            return true;
        }
    }
}

// The names a journal may carry, for a message: "savedata.ini or history.ini".
std::string carriedNames() {
    std::string names;
    const auto& files = carriedFiles();
    for (std::size_t k = 0; k < files.size(); ++k)
        names += (k == 0 ? "" : k + 1 == files.size() ? " or " : ", ") + std::string(files[k].name);
    return names;
}

// The bytes of a file block after its `file NAME BYTES` line, read straight from the stream:
// exactly `size` of them, then a line end.
void readFileBlock(std::istream& in, std::uint64_t line, const std::string& name,
                   std::uint64_t size, std::string& bytes) {
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) throw JournalError(line, "the journal cannot be read");
    // The caller has already held the size against the file's limit, which bounds this allocation.
    bytes.resize(size);
    std::uint64_t got = 0;
    while (got < size) {
        // One call may deliver less than was asked for, so the loop goes on until the count is met
        // or nothing more comes.
        const auto n = buffer->sgetn(bytes.data() + got, static_cast<std::streamsize>(size - got));
        if (n <= 0) break;
        got += static_cast<std::uint64_t>(n);
    }
    if (got < size)
        throw JournalError(line, "the journal ends after " + std::to_string(got) + " of the " +
                                     std::to_string(size) + " bytes of " + name);
    using Traits = std::streambuf::traits_type;
    // The count alone decides where the bytes end, since they may hold line ends themselves: the
    // two bytes "a\n" are followed by one more "\n" or "\r\n".
    Traits::int_type end = buffer->sbumpc();
    if (Traits::eq_int_type(end, Traits::to_int_type('\r'))) end = buffer->sbumpc();
    if (!Traits::eq_int_type(end, Traits::to_int_type('\n')))
        throw JournalError(
            line, "expected a line end after the " + std::to_string(size) + " bytes of " + name);
}

}  // namespace

// Frames count from 1, so "0" is refused like text that is no number.
std::optional<std::uint64_t> frameNumber(std::string_view text) {
    std::uint64_t value = 0;
    if (!parseWhole(text, value) || value == 0 || value > kLastFrameNumber) return std::nullopt;
    return value;
}

// A fault in the seed, the files or the first event therefore throws from the constructor, and a
// later one from next().
JournalReader::JournalReader(std::istream& in) : in_(in) {
    first_ = readEvent();
}

std::optional<InputEvent> JournalReader::next() {
    if (first_) return std::exchange(first_, std::nullopt);
    return readEvent();
}

std::optional<InputEvent> JournalReader::readEvent() {
    for (bool tooLong = false; nextLine(in_, line_, tooLong);) {
        ++number_;
        if (tooLong)
            throw JournalError(number_, "longer than the " + std::to_string(kMostLineBytes) +
                                            " bytes a journal line may hold");
        // A byte order mark would otherwise stick to the first word and make it unknown.
        if (number_ == 1 && line_.starts_with("\xEF\xBB\xBF")) line_.erase(0, 3);
        splitWords(line_, words_);
        const auto& w = words_;
        // A '#' opens a comment only as the first character of the first word; "5 back # note" is
        // refused for its extra words.
        if (w.empty() || w[0][0] == '#') continue;
        if (w[0] == "seed") {
            readSeed();
            continue;
        }
        if (w[0] == "file") {
            readFile();
            continue;
        }

        InputEvent event;
        const auto frame = frameNumber(w[0]);
        if (!frame)
            throw JournalError(number_, "expected a frame number from 1 to " +
                                            std::to_string(kLastFrameNumber) + ", found '" +
                                            printable(w[0], kMostShown) + "'");
        event.frame = *frame;
        // Equal frames are allowed, since one frame may take several events: 7, 7, 9 passes, while
        // 9 followed by 8 is refused.
        if (event.frame < lastFrame_)
            throw JournalError(number_, "frame " + std::to_string(event.frame) +
                                            " comes before frame " + std::to_string(lastFrame_) +
                                            " of the line above");
        if (w.size() < 2) throw JournalError(number_, "missing the event after the frame");
        const auto kind = kindNamed(w[1]);
        if (!kind)
            throw JournalError(number_, "unknown event '" + printable(w[1], kMostShown) +
                                            "' (press, move, release, back, key or reminder)");
        event.kind = *kind;
        if (takesPosition(event.kind)) {
            if (w.size() != 4)
                throw JournalError(number_,
                                   "'" + std::string(w[1]) + "' takes two coordinates, X and Y");
            if (!parseCoordinate(w[2], event.x) || !parseCoordinate(w[3], event.y))
                throw JournalError(number_, "coordinates must be finite numbers");
        } else if (event.kind == InputEvent::Kind::Key) {
            // A wrong number of words and an unknown key both end as an empty key, and so share
            // one message.
            const auto key = w.size() == 3 ? platform::keyNamed(w[2]) : std::nullopt;
            if (!key)
                throw JournalError(number_,
                                   "'key' takes one key: space, enter, up, down, left, "
                                   "right, a, b, e, g, h, m, o, q, r, s or t");
            event.key = *key;
        } else if (w.size() != 2) {
            throw JournalError(number_, "'" + std::string(w[1]) + "' takes nothing after it");
        }
        // Set once the whole line has been accepted. From here on, a seed or file line is an
        // error.
        lastFrame_ = event.frame;
        anyEvent_ = true;
        return event;
    }
    return std::nullopt;
}

// Keeps the order seed, files, events, with at most one seed.
void JournalReader::readSeed() {
    const auto& w = words_;
    if (anyEvent_ || seed_)
        throw JournalError(number_, "the seed line must come once, before any event");
    if (!startFiles_.empty())
        throw JournalError(number_, "the seed line must come before the files");
    const auto seed = w.size() == 2 ? seedNumber(w[1]) : std::nullopt;
    if (!seed) throw JournalError(number_, std::string("expected 'seed N' with N ") + kSeedRange);
    seed_ = seed;
}

void JournalReader::readFile() {
    const auto& w = words_;
    const std::uint64_t header = number_;
    if (anyEvent_) throw JournalError(number_, "the files must come before any event");
    // The name must be in the table of carried files, which also gives the size limit used below.
    const CarriedFile* carried = w.size() >= 2 ? carriedFile(std::string(w[1])) : nullptr;
    if (!carried)
        throw JournalError(
            number_,
            "expected 'file NAME BYTES' or 'file NAME none' with "
            "NAME " +
                carriedNames() +
                (w.size() >= 2 ? ", found '" + printable(w[1], kMostShown) + "'" : std::string()));
    const std::string name = carried->name;
    for (const StartFile& earlier : startFiles_)
        if (earlier.name == name) throw JournalError(number_, "the file " + name + " comes twice");
    // "none" leaves the bytes unset, while a size of 0 gives an empty but present file; the writer
    // keeps the two apart in the same way.
    StartFile file{name, std::nullopt};
    std::uint64_t size = 0;
    if (w.size() != 3 || (w[2] != "none" && !parseWhole(w[2], size)))
        throw JournalError(number_, "expected 'file " + name +
                                        " BYTES' with BYTES a whole number, or 'file " + name +
                                        " none'");
    if (w[2] != "none") {
        if (size > carried->limit)
            throw JournalError(number_,
                               name + " of " + std::to_string(size) + " bytes is more than the " +
                                   std::to_string(carried->limit) + " bytes the game reads of it");
        readFileBlock(in_, header, name, size, file.bytes.emplace());
        // The bytes and their line end are lines of the file too.
        number_ += 1 + static_cast<std::uint64_t>(
                           std::count(file.bytes->begin(), file.bytes->end(), '\n'));
    }
    startFiles_.push_back(std::move(file));
}

// A fault in any line throws out of here, so a caller never gets part of a journal.
Journal parseJournal(std::istream& in) {
    JournalReader reader(in);
    Journal journal;
    journal.seed = reader.seed();
    journal.startFiles = reader.startFiles();
    while (const auto event = reader.next()) journal.events.push_back(*event);
    return journal;
}

// Gives the line without its line end, which JournalWriter::write adds.
std::string journalLine(const InputEvent& event) {
    std::string line = std::to_string(event.frame) + " " + platform::kindName(event.kind);
    if (takesPosition(event.kind)) line += " " + shortest(event.x) + " " + shortest(event.y);
    if (event.kind == InputEvent::Kind::Key)
        line += std::string(" ") + platform::keyName(event.key);
    return line;
}

namespace {

// Flushes after each piece, so that lines already written are not left in the stream's buffer if
// the program stops abruptly. The stream is held by reference and must outlive the sink.
JournalWriter::Sink flushing(std::ostream& out) {
    return [&out](std::string_view text) { out << text << std::flush; };
}

}  // namespace

// A null `lines` becomes an empty sink, which is tested before each use.
JournalWriter::JournalWriter(std::ostream& out, std::optional<std::uint64_t> seed,
                             const StartFiles& startFiles, std::ostream* lines)
    : JournalWriter(flushing(out), seed, startFiles, lines ? flushing(*lines) : Sink{}) {}

JournalWriter::JournalWriter(Sink out, std::optional<std::uint64_t> seed,
                             const StartFiles& startFiles, Sink lines)
    : out_(std::move(out)), lines_(std::move(lines)) {
    std::string start;
    if (seed) {
        start = "seed " + std::to_string(*seed) + '\n';
        // Called before the files are added to `start`, so this second sink gets the seed and the
        // events but not the files' bytes.
        if (lines_) lines_(start);
    }
    for (const StartFile& file : startFiles) {
        start += "file " + file.name + ' ';
        // The size comes first and a '\n' follows the raw bytes, which is the layout readFileBlock
        // expects.
        if (file.bytes)
            start += std::to_string(file.bytes->size()) + '\n' + *file.bytes + '\n';
        else
            start += "none\n";
    }
    // The whole start goes out in one call, and there is no call when there is neither seed nor
    // file.
    if (!start.empty()) out_(start);
}

void JournalWriter::write(const InputEvent& event) {
    const std::string line = journalLine(event) + '\n';
    out_(line);
    if (lines_) lines_(line);
}

void writeJournal(std::ostream& out, const Journal& journal) {
    JournalWriter writer(out, journal.seed, journal.startFiles);
    for (const auto& event : journal.events) writer.write(event);
}

// Binary mode keeps line ends untranslated, so that the byte counts of file blocks match what is
// read.
std::unique_ptr<std::ifstream> openJournalFile(const std::string& path, std::ostream& err) {
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (*in) return in;
    err << "keno: cannot read the journal " << printable(path) << " (" << std::strerror(errno)
        << ")\n";
    return nullptr;
}

void sayJournalRefused(std::ostream& err, const std::string& path, const JournalError& error) {
    err << "keno: " << printable(path) << ": " << error.what() << '\n';
}

// An empty result means that the reason has already been written to `err`. Exceptions other than
// JournalError pass through to the caller.
std::optional<Journal> readJournalFile(const std::string& path, std::ostream& err) {
    const auto in = openJournalFile(path, err);
    if (!in) return std::nullopt;
    try {
        return parseJournal(*in);
    } catch (const JournalError& e) {
        sayJournalRefused(err, path, e);
        return std::nullopt;
    }
}

}  // namespace app
