/*
 * Turns the recalled games into text and back. formatHistory feeds the games to HistoryWriter,
 * which appends line after line to one string. parseHistory first splits the text into a key map
 * per section, then Reader empties each map into a RecalledGame, checking values and
 * cross-checking hits against the balls. Key names and kEndNames tie the two directions together,
 * so changing one side alone makes the program refuse its own file. Reading is all or nothing: the
 * caller's history is replaced only after the last section has passed.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string_view>

#include "core/game_state.h"
#include "core/history.h"

// The history file is INI-shaped text, one section per game, newest first:
//
//   [game1]
//   game=12          denom=25   bet=3          (one key a line)
//   marked=4 17 33   drawn=the 20 balls in order   hits=1   paid=0
//   end=finished     (playing, finished or left)
//   bonus=0          (1: it started the free plays; then plays=N and play1.drawn,
//                     play1.hits, play1.paid ... for each free play settled)

namespace core {

namespace {

// Checked on reading only. formatHistory writes however many plays it is given, and a game with 13
// would get the whole file refused at the next load.
constexpr int kMostFreePlays = 12;
constexpr int kFewestMarked = 3;
// Indexed by the value of GameEnd in both directions, so the order must follow the enum: Left is 2
// and stands for "left".
constexpr const char* kEndNames[] = {"playing", "finished", "left"};

// Works on lists in any order. With 4 17 33 marked and only 17 among the drawn balls, the result
// is 1.
int hitsOf(const std::vector<int>& marked, const std::vector<int>& drawn) {
    return static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [&](int ball) {
        return std::find(marked.begin(), marked.end(), ball) != marked.end();
    }));
}

struct Section {
    std::map<std::string, std::string> keys;
};

// Takes typed values out of a section. Its methods return false on failure and leave the reason in
// the caller's string, so calls can be chained with || and stop at the first bad key.
class Reader {
public:
    explicit Reader(std::string& why) : why_(why) {}

    bool fail(const std::string& what) {
        // The first reason wins, which is why parseHistory clears the string before it starts.
        if (why_.empty()) why_ = what;
        return false;
    }

    bool take(Section& section, const std::string& key, std::string& value) {
        auto it = section.keys.find(key);
        if (it == section.keys.end()) return fail("no " + key);
        value = it->second;
        // A key is removed once taken, so whatever remains when game() ends is a key it does not
        // know.
        section.keys.erase(it);
        return true;
    }

    bool number(Section& section, const std::string& key, double& value) {
        std::string text;
        if (!take(section, key, text)) return false;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // from_chars accepts "inf" and "nan" and stops quietly at the first odd character, so
        // finiteness and full use of the text are tested separately: "25x" and an empty value both
        // fail.
        if (ec != std::errc{} || ptr != end || !std::isfinite(value) || value < 0)
            return fail(key + " is not a number of 0 or more");
        return true;
    }

    bool whole(Section& section, const std::string& key, int& value, int most) {
        double v = 0;
        if (!number(section, key, v)) return false;
        // The range is tested while the value is still a double, because casting one too large for
        // an int is undefined. 2.5 fails the floor test.
        if (v != std::floor(v) || v > most) return fail(key + " is out of range");
        value = static_cast<int>(v);
        return true;
    }

    // Distinct numbers of the board, `fewest` to `most` of them.
    bool balls(Section& section, const std::string& key, std::vector<int>& values, int fewest,
               int most) {
        std::string text;
        if (!take(section, key, text)) return false;
        std::istringstream in(text);
        values.clear();
        // The order of the text is kept, since the drawn balls are stored in it. Refusing repeats
        // also bounds the list: it can never grow past kSpots entries.
        for (std::string word; in >> word;) {
            int v = 0;
            auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
            if (ec != std::errc{} || ptr != word.data() + word.size() || v < 1 || v > kSpots)
                return fail(key + " holds something other than numbers 1 to 80");
            if (std::find(values.begin(), values.end(), v) != values.end())
                return fail(key + " holds a number twice");
            values.push_back(v);
        }
        if (static_cast<int>(values.size()) < fewest || static_cast<int>(values.size()) > most)
            return fail(key + " holds " + std::to_string(values.size()) + " numbers");
        return true;
    }

    // On false, g may be half filled; the caller drops it.
    bool game(Section& section, RecalledGame& g) {
        std::string end;
        int bonus = 0;
        if (!number(section, "game", g.game) || !number(section, "denom", g.denom) ||
            !number(section, "bet", g.bet) ||
            !balls(section, "marked", g.marked, kFewestMarked, kMostMarked) ||
            !balls(section, "drawn", g.drawn, kBalls, kBalls) ||
            !whole(section, "hits", g.hits, kMostMarked) || !number(section, "paid", g.paid) ||
            !take(section, "end", end) || !whole(section, "bonus", bonus, 1))
            return false;
        // Keeps the promise that marked is ascending even if the text lists the marks in another
        // order.
        std::sort(g.marked.begin(), g.marked.end());
        if (g.hits != hitsOf(g.marked, g.drawn)) return fail("hits do not match the balls");
        const auto* name = std::find(std::begin(kEndNames), std::end(kEndNames), end);
        if (name == std::end(kEndNames)) return fail("end is not playing, finished or left");
        g.end = static_cast<GameEnd>(name - std::begin(kEndNames));
        g.bonus = bonus == 1;
        // The plays keys are taken only for a bonus game. With bonus=0 they stay in the section
        // and are refused as unknown below. plays=0 is valid: the bonus has started and no free
        // play is settled yet.
        if (g.bonus) {
            int plays = 0;
            if (!whole(section, "plays", plays, kMostFreePlays)) return false;
            for (int p = 1; p <= plays; ++p) {
                const std::string key = "play" + std::to_string(p) + ".";
                RecalledFreePlay play;
                if (!balls(section, key + "drawn", play.drawn, kBalls, kBalls) ||
                    !whole(section, key + "hits", play.hits, kMostMarked) ||
                    !number(section, key + "paid", play.paid))
                    return false;
                // A free play has no marks of its own, so its hits are counted against the marks
                // of the game that started it.
                if (play.hits != hitsOf(g.marked, play.drawn))
                    return fail(key + "hits do not match the balls");
                g.plays.push_back(std::move(play));
            }
        }
        if (!section.keys.empty()) return fail("unknown key " + section.keys.begin()->first);
        return true;
    }

private:
    std::string& why_;
};

}  // namespace

double RecalledGame::bonusTotal() const {
    double total = 0;
    for (const auto& play : plays) total += play.paid;
    return total;
}

namespace {
// Writes the file's lines into one text, each piece appended in place with no string of its
// own: the file is written after every game.
class HistoryWriter {
public:
    std::string text = "; The last games played, newest first. The game rewrites this file.\n";
    // Put before each key while set ("play3." for a free play's keys).
    std::string_view prefix;

    void section(std::size_t game) {
        text += "\n[game";
        whole(game);
        text += "]\n";
    }
    void number(std::string_view key, double value) {
        start(key);
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // double, so values survive saving and loading unchanged.
        char buffer[64];
        const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        if (ec == std::errc{})
            text.append(buffer, ptr);
        else
            text += '0';
        text += '\n';
    }
    void whole(std::string_view key, long long value) {
        start(key);
        whole(value);
        text += '\n';
    }
    void list(std::string_view key, const std::vector<int>& values) {
        start(key);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) text += ' ';
            whole(values[i]);
        }
        text += '\n';
    }
    void word(std::string_view key, std::string_view value) {
        start(key);
        text += value;
        text += '\n';
    }

private:
    void start(std::string_view key) {
        text += prefix;
        text += key;
        text += '=';
    }
    void whole(long long value) {
        // The longest long long takes 20 characters with its sign, so the conversion cannot run
        // out of room.
        char buffer[24];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        text.append(buffer, written.ptr);
    }
};
}  // namespace

std::string formatHistory(const GameHistory& history) {
    HistoryWriter out;
    for (std::size_t i = 0; i < history.games.size(); ++i) {
        const RecalledGame& g = history.games[i];
        out.section(i + 1);
        out.number("game", g.game);
        out.number("denom", g.denom);
        out.number("bet", g.bet);
        out.list("marked", g.marked);
        out.list("drawn", g.drawn);
        out.whole("hits", g.hits);
        out.number("paid", g.paid);
        out.word("end", kEndNames[static_cast<int>(g.end)]);
        out.word("bonus", g.bonus ? "1" : "0");
        // Free plays are written only under bonus=1, the one case in which Reader takes them.
        if (!g.bonus) continue;
        out.whole("plays", static_cast<long long>(g.plays.size()));
        for (std::size_t p = 0; p < g.plays.size(); ++p) {
            // The prefix is only a view, so this string needs a name and must outlive the three
            // calls below. The prefix is cleared before the string goes, or the next game's keys
            // would start with freed text.
            const std::string playPrefix = "play" + std::to_string(p + 1) + ".";
            out.prefix = playPrefix;
            out.list("drawn", g.plays[p].drawn);
            out.whole("hits", g.plays[p].hits);
            out.number("paid", g.plays[p].paid);
            out.prefix = {};
        }
    }
    // A member of a local is not moved on return by itself; without std::move the whole text would
    // be copied.
    return std::move(out.text);
}

bool parseHistory(const std::string& text, GameHistory& history, std::string& why) {
    why.clear();
    Reader reader(why);
    std::vector<Section> sections;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // getline leaves the carriage return of a Windows line ending in place, where it would
        // spoil headings and values.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        const std::string at = "line " + std::to_string(lineNumber) + ": ";
        if (line[0] == '[') {
            // Headings must count up from 1 without gaps: after two sections only "[game3]" is
            // accepted.
            const std::string expected = "[game" + std::to_string(sections.size() + 1) + "]";
            if (line != expected) return reader.fail(at + "expected " + expected);
            if (static_cast<int>(sections.size()) == kRecalledGames)
                return reader.fail(at + "more than " + std::to_string(kRecalledGames) + " games");
            sections.emplace_back();
            continue;
        }
        // The line is cut at its first '=' and nothing is trimmed, so "bet = 3" gives the key "bet
        // " and the game then fails for lack of "bet".
        const auto equals = line.find('=');
        if (sections.empty() || equals == std::string::npos)
            return reader.fail(at + "not a key of a game");
        if (!sections.back().keys.emplace(line.substr(0, equals), line.substr(equals + 1)).second)
            return reader.fail(at + "a key given twice");
    }
    // Filled apart from the caller's history, which a failure in a later game must leave
    // untouched. Text without sections gives an empty history and counts as success.
    GameHistory read;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        RecalledGame g;
        if (!reader.game(sections[i], g)) {
            why = "game" + std::to_string(i + 1) + ": " + why;
            return false;
        }
        read.games.push_back(std::move(g));
    }
    history = std::move(read);
    return true;
}

}  // namespace core
