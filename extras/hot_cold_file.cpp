/*
 * Turns HotColdCounts into text of a fixed shape and back. The writer puts out the section line,
 * two totals, eighty lifetime counts and a hundred recent draws, in that order and with no line
 * left out; the parser walks the same sequence through Reader, which takes one line per call and
 * expects a given key there. Checks between the numbers follow the checks of form. The first
 * failure stops the parse with a message in `problem`, and the caller's counts are replaced only
 * after the last check.
 */
#include "extras/hot_cold_file.h"

#include <algorithm>
#include <cstdio>

#include "platform/printable.h"
#include "platform/text_lines.h"

namespace extras {

namespace {

constexpr int kCountWidth = 12;  // the digits of kLargestCount
constexpr int kBallWidth = 2;
constexpr const char* kSection = "[hotcold]";

// The width is a minimum: 42 at width 12 gives 000000000042, but a value of thirteen digits would
// come out whole and digits() would refuse it on reading. Counts therefore have to stay within
// kLargestCount.
std::string padded(std::uint64_t value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*llu", width, static_cast<unsigned long long>(value));
    return text;
}

std::string twoDigits(int value) {
    return padded(static_cast<std::uint64_t>(value), 2);
}

std::string countKey(int number) {
    return "count" + twoDigits(number);
}

std::string recentKey(int index) {
    return "recent" + twoDigits(index);
}

// Reads the lines one after another, each exactly "KEY=VALUE" with the key expected there.
class Reader {
public:
    explicit Reader(const std::string& text) : in_(text) {}  // `text` outlives the reader

    bool line(const std::string& expected, std::string& problem) {
        std::string got;
        if (!in_.next(got)) {
            problem = "ends before " + expected;
            return false;
        }
        ++number_;
        if (got != expected) return wrong(got, problem);
        return true;
    }
    bool value(const std::string& key, std::string& value, std::string& problem) {
        std::string got;
        if (!in_.next(got)) {
            problem = "ends before " + key;
            return false;
        }
        ++number_;
        // Searching backwards from position 0 can match only at the start of the line, so the key
        // has to open it. What follows the equals sign is left for the caller to judge.
        if (got.rfind(key + "=", 0) != 0) return wrong(got, problem);
        value = got.substr(key.size() + 1);
        return true;
    }
    bool count(const std::string& key, std::uint64_t& out, std::string& problem) {
        std::string text;
        if (!value(key, text, problem)) return false;
        if (!digits(text, kCountWidth, out)) return wrong(key + "=" + text, problem);
        return true;
    }
    bool atEnd(std::string& problem) {
        std::string got;
        if (!in_.next(got)) return true;
        ++number_;
        return wrong(got, problem);
    }
    // The result is false in every case, so a caller can set the message and fail in one return.
    // number_ was raised when the line was read, so it names that line, counting from 1.
    bool wrong(const std::string& got, std::string& problem) const {
        problem = "line " + std::to_string(number_) + " \"" + platform::printable(got, 40) +
                  "\" is not what this game writes there";
        return false;
    }
    // The exact width shuts out signs, spaces and missing zeros, and the widths used here, 2 and
    // 12, cannot overflow 64 bits. `out` may hold part of a number after a false.
    static bool digits(const std::string& text, int width, std::uint64_t& out) {
        if (text.size() != static_cast<std::size_t>(width)) return false;
        out = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return false;
            out = out * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return true;
    }

private:
    platform::TextLines in_;
    int number_ = 0;
};

// "NN NN ... NN": twenty numbers, or twenty zeros for a place not yet filled (`empty`).
bool parseDraw(const std::string& text, Draw& draw, bool& empty) {
    // Twenty pairs of digits and nineteen spaces: 20 * 3 - 1 = 59. With the length settled here,
    // the indexing below stays inside the text.
    constexpr std::size_t kLength = core::kBalls * (kBallWidth + 1) - 1;
    if (text.size() != kLength) return false;
    std::array<bool, core::kSpots + 1> seen{};
    int zeros = 0;
    for (int i = 0; i < core::kBalls; ++i) {
        const std::size_t at = static_cast<std::size_t>(i * (kBallWidth + 1));
        if (i > 0 && text[at - 1] != ' ') return false;
        std::uint64_t n = 0;
        if (!Reader::digits(text.substr(at, kBallWidth), kBallWidth, n)) return false;
        if (n == 0) {
            ++zeros;
            continue;
        }
        if (n > static_cast<std::uint64_t>(core::kSpots) || seen[n]) return false;
        seen[n] = true;
        draw[static_cast<std::size_t>(i)] = static_cast<int>(n);
    }
    empty = zeros == core::kBalls;
    // A mix is refused: a single 00 among nineteen numbers makes `zeros` 1, neither none nor all
    // twenty.
    return zeros == 0 || empty;
}

}  // namespace

std::string formatHotCold(const HotColdCounts& counts) {
    std::string text = std::string(kSection) + "\n";
    text += "draws=" + padded(counts.draws, kCountWidth) + "\n";
    text += "played=" + padded(counts.played, kCountWidth) + "\n";
    for (int n = 1; n <= core::kSpots; ++n)
        text += countKey(n) + "=" + padded(counts.life[static_cast<std::size_t>(n)], kCountWidth) +
                "\n";
    // Places past the end of `recent` are written as zeros, so the number of lines stays the same.
    // After 7 draws, recent00 to recent06 hold numbers, oldest first, and recent07 onwards hold
    // zeros.
    for (int i = 0; i < kRecentDraws; ++i) {
        text += recentKey(i) + "=";
        const bool filled = static_cast<std::size_t>(i) < counts.recent.size();
        for (int b = 0; b < core::kBalls; ++b) {
            if (b > 0) text += ' ';
            text += twoDigits(
                filled ? counts.recent[static_cast<std::size_t>(i)][static_cast<std::size_t>(b)]
                       : 0);
        }
        text += "\n";
    }
    return text;
}

bool parseHotCold(const std::string& text, HotColdCounts& counts, std::string& problem) {
    HotColdCounts read;
    Reader in(text);
    if (!in.line(kSection, problem) || !in.count("draws", read.draws, problem) ||
        !in.count("played", read.played, problem))
        return false;
    std::uint64_t sum = 0;
    for (int n = 1; n <= core::kSpots; ++n) {
        std::uint64_t& c = read.life[static_cast<std::size_t>(n)];
        if (!in.count(countKey(n), c, problem)) return false;
        // The balls of one draw are distinct, so a number cannot have come up more often than
        // there were draws.
        if (c > read.draws) {
            problem = countKey(n) + " is more than the draws";
            return false;
        }
        sum += c;
    }
    // For 3 draws the eighty counts must sum to 60.
    if (sum != read.draws * core::kBalls) {
        problem = "the counts do not add up to twenty balls a draw";
        return false;
    }
    bool ended = false;  // the filled places come first
    for (int i = 0; i < kRecentDraws; ++i) {
        std::string value;
        if (!in.value(recentKey(i), value, problem)) return false;
        Draw draw{};
        bool empty = false;
        // Once one place is empty the rest must be too: a filled recent06 after an empty recent05
        // is refused.
        if (!parseDraw(value, draw, empty) || (ended && !empty))
            return in.wrong(recentKey(i) + "=" + value, problem);
        ended = ended || empty;
        if (!empty) read.recent.push_back(draw);
    }
    // 7 lifetime draws call for 7 recent ones, 250 for 100.
    const auto expected = std::min<std::uint64_t>(read.draws, kRecentDraws);
    if (read.recent.size() != expected) {
        problem = "holds " + std::to_string(read.recent.size()) + " recent draws for " +
                  std::to_string(read.draws) + " draws";
        return false;
    }
    if (!in.atEnd(problem)) return false;
    counts = std::move(read);
    return true;
}

}  // namespace extras
