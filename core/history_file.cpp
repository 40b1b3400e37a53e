/*
 * Turns the recalled games into text and back, accepting on the way in only text that agrees with
 * the paytable and with itself. Reading goes in three passes: lines are gathered into one key map
 * per section, Reader consumes each map into a game, and inOrder checks the numbering from game to
 * game. Reader removes every key it takes, so a key left over at the end of a game is an unknown
 * one and refuses the text. The games collect in a local history that replaces the caller's only
 * after all passes succeed.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>

#include "core/game_state.h"
#include "core/history.h"
#include "core/number_text.h"
#include "platform/ini_file_store.h"
#include "platform/printable.h"
#include "platform/text_lines.h"

// The history file is INI-shaped text, one section per game, newest first:
//
//   [game1]
//   game=12          played=12 (wins + losses)   denom=25   bet=3   (one key a line)
//   marked=4 17 33   drawn=the 20 balls in order   hits=1   paid=0
//   end=finished     (playing, finished, left or notrecorded)
//   bonus=0          (1: it started the free plays; then plays=N and play1.drawn,
//                     play1.hits, play1.paid ... for each free play settled)
//
// Games the statistics counted but the recall never received are one section of game (the
// last of them), first (the first of them), played and end=notrecorded.

namespace core {

namespace {

constexpr int kFewestMarked = 3;
constexpr double kMostBet = 10;
constexpr double kLargestSaved = platform::IniFileStore::kLargestNumber;
// Indexed by GameEnd when writing and searched for the index when reading, so the order must match
// the enumerators.
constexpr const char* kEndNames[] = {"playing", "finished", "left", "notrecorded"};

// Each drawn ball found among the marks counts once, which is a count of hits because balls() has
// already refused repeats. Marks 4 17 33 with only 17 drawn give 1.
int hitsOf(const std::vector<int>& marked, const std::vector<int>& drawn) {
    return static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [&](int ball) {
        return std::find(marked.begin(), marked.end(), ball) != marked.end();
    }));
}

// A piece of the file quoted in a message: escaped and short, whatever the file holds.
std::string inQuotes(std::string_view text) {
    return "\"" + platform::printable(text, 40) + "\"";
}

// The keys of one game not yet taken, with their values as raw text.
struct Section {
    std::map<std::string, std::string> keys;
};

// Holds a reference to the caller's message, so it must not outlive that string. Each check
// returns true or ends in fail(), which lets game() chain the checks with || and stop at the first
// that fails.
class Reader {
public:
    Reader(std::string& why, PayRule pay) : why_(why), pay_(pay) {}

    bool fail(const std::string& what) {
        // The first message wins. A text left in `why` from before would hide the real cause, so
        // parseHistory clears it before reading.
        if (why_.empty()) why_ = what;
        return false;
    }

    bool take(Section& section, const std::string& key, std::string& value) {
        auto it = section.keys.find(key);
        if (it == section.keys.end()) return fail("no " + key);
        // Copied out before the erase, which destroys the stored value.
        value = it->second;
        section.keys.erase(it);
        return true;
    }

    // A number from `fewest` to `most`, whole when asked; `what` names the range in a message.
    bool number(Section& section, const std::string& key, double& value, double fewest, double most,
                bool whole, const char* what) {
        std::string text;
        if (!take(section, key, text)) return false;
        const char* end = text.data() + text.size();
        // The whole text has to be consumed, so "12x" and an empty value both fail. The finite
        // test is needed because from_chars reads "nan", and a NaN compares false with both
        // bounds, so it would slip through wherever a whole number is not asked for.
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (ec != std::errc{} || ptr != end || !std::isfinite(value) || value < fewest ||
            value > most || (whole && value != std::floor(value)))
            return fail(key + " = " + inQuotes(text) + " is not " + what);
        return true;
    }

    bool count(Section& section, const std::string& key, int& value, int most) {
        double v = 0;
        if (!number(section, key, v, 0, most, true, "a count the game can reach")) return false;
        // The cast loses nothing: number() has already held the value to a whole number from 0 to
        // `most`.
        value = static_cast<int>(v);
        return true;
    }

    // What the paytable pays for these hits at this bet: a pay is either that or damage.
    bool pays(const std::string& key, double paid, double bet, std::size_t spots, int hits,
              bool freePlay) {
        // An exact comparison works here because the writer uses the shortest text that reads back
        // as the same double.
        if (paid == pay_(bet, static_cast<int>(spots), hits, freePlay)) return true;
        return fail(key + " = " + numberText(paid) + " is not what the paytable pays");
    }

    // Distinct numbers of the board, `fewest` to `most` of them.
    bool balls(Section& section, const std::string& key, std::vector<int>& values, int fewest,
               int most) {
        std::string text;
        if (!take(section, key, text)) return false;
        platform::TextWords in(text);
        values.clear();
        for (std::string word; in.next(word);) {
            int v = 0;
            auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
            if (ec != std::errc{} || ptr != word.data() + word.size() || v < 1 || v > kSpots)
                return fail(key + " holds " + inQuotes(word) + ", not a number 1 to 80");
            if (std::find(values.begin(), values.end(), v) != values.end())
                return fail(key + " holds " + std::to_string(v) + " twice");
            values.push_back(v);
        }
        // Equal bounds demand an exact count: the draws pass 20 and 20, while the marks may number
        // 3 to 10.
        if (static_cast<int>(values.size()) < fewest || static_cast<int>(values.size()) > most)
            return fail(key + " holds " + std::to_string(values.size()) + " numbers");
        return true;
    }

    // Reads `end` first because it decides which keys the section must have. Later checks build on
    // earlier ones: the hits need both ball lists, the pay needs the bet, the marks and the
    // checked hits, and each free play is judged by the game's own marks and bet.
    bool game(Section& section, RecalledGame& g) {
        std::string end;
        if (!take(section, "end", end)) return false;
        const auto* name = std::find(std::begin(kEndNames), std::end(kEndNames), end);
        if (name == std::end(kEndNames))
            return fail("end = " + inQuotes(end) +
                        " is not playing, finished, left or notrecorded");
        // The position in the name table is the enumerator's value.
        g.end = static_cast<GameEnd>(name - std::begin(kEndNames));
        if (!number(section, "game", g.game, 1, kLargestGameNumber, true, "a game number"))
            return false;
        // A file of the build before the count was kept: its games were numbered by it.
        g.played = g.game;
        if (section.keys.count("played") != 0 &&
            !number(section, "played", g.played, 1, g.game, true,
                    "a count of games up to the game's number"))
            return false;
        // A gap ends here, so a key such as denom or bet in its section is refused as unknown.
        if (!g.recorded()) {
            if (!number(section, "first", g.firstGame, 1, g.game, true,
                        "a game number up to the last game not recorded"))
                return false;
            return unknownKeys(section);
        }
        int bonus = 0;
        // The recall keeps the denomination the save file gave, however odd.
        if (!number(section, "denom", g.denom, -kLargestSaved, kLargestSaved, false,
                    "a denomination a save file can hold") ||
            !number(section, "bet", g.bet, 1, kMostBet, true, "a bet of 1 to 10") ||
            !balls(section, "marked", g.marked, kFewestMarked, kMostMarked) ||
            !balls(section, "drawn", g.drawn, kBalls, kBalls) ||
            !count(section, "hits", g.hits, kMostMarked) ||
            !number(section, "paid", g.paid, 0, std::numeric_limits<double>::max(), false,
                    "a pay") ||
            !count(section, "bonus", bonus, 1))
            return false;
        // Marks given as 33 4 17 are accepted and kept as 4 17 33. The draws are left alone, since
        // their order is part of the record.
        std::sort(g.marked.begin(), g.marked.end());
        if (g.hits != hitsOf(g.marked, g.drawn)) return fail("hits do not match the balls");
        if (!pays("paid", g.paid, g.bet, g.marked.size(), g.hits, false)) return false;
        g.bonus = bonus == 1;
        // With bonus=0 the plays keys are never taken, so their presence makes the section fail.
        if (g.bonus) {
            int plays = 0;
            // Fewer than kFreePlays is accepted, even 0, because only the settled free plays are
            // written.
            if (!count(section, "plays", plays, kFreePlays)) return false;
            for (int p = 1; p <= plays; ++p) {
                const std::string key = "play" + std::to_string(p) + ".";
                RecalledFreePlay play;
                if (!balls(section, key + "drawn", play.drawn, kBalls, kBalls) ||
                    !count(section, key + "hits", play.hits, kMostMarked) ||
                    !number(section, key + "paid", play.paid, 0, std::numeric_limits<double>::max(),
                            false, "a pay"))
                    return false;
                if (play.hits != hitsOf(g.marked, play.drawn))
                    return fail(key + "hits do not match the balls");
                // The last argument asks for the pay of a free play; the game's own pay above is
                // checked with false.
                if (!pays(key + "paid", play.paid, g.bet, g.marked.size(), play.hits, true))
                    return false;
                g.plays.push_back(std::move(play));
            }
        }
        return unknownKeys(section);
    }

private:
    bool unknownKeys(const Section& section) {
        if (section.keys.empty()) return true;
        // The map is sorted, so with several unknown keys the message names the alphabetically
        // first.
        return fail("unknown key " + inQuotes(section.keys.begin()->first));
    }

    std::string& why_;
    PayRule pay_;
};

// Newest first, each game one after the next older one (a gap not recorded spans its games).
bool inOrder(const std::vector<RecalledGame>& games, std::string& why) {
    // Adding 1 to i rather than subtracting 1 from the unsigned size keeps an empty list from
    // wrapping round to a huge bound.
    for (std::size_t i = 0; i + 1 < games.size(); ++i) {
        // A gap is followed by the game below its first one: game=12 with first=9 must have game 8
        // next.
        const double lowest = games[i].recorded() ? games[i].game : games[i].firstGame;
        if (lowest != games[i + 1].game + 1) {
            why = "game" + std::to_string(i + 1) + ": game " + numberText(lowest) +
                  " does not follow game " + numberText(games[i + 1].game);
            return false;
        }
    }
    return true;
}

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
    // The leading semicolon makes parseHistory skip this line as a comment.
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
        char buffer[64];
        // Without a precision, to_chars gives the shortest text that restores the same double,
        // which the exact pay check in Reader relies on.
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
        // Room for any long long: 19 digits and a sign, so the conversion cannot run out of space.
        char buffer[24];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        text.append(buffer, written.ptr);
    }
};
}  // namespace

// Writes the games as given, without checking them. Keys that do not apply are left out, not
// written empty, because the reader refuses keys it does not expect.
std::string formatHistory(const GameHistory& history) {
    HistoryWriter out;
    for (std::size_t i = 0; i < history.games.size(); ++i) {
        const RecalledGame& g = history.games[i];
        // The section number is the place in the list, 1 for the newest, and not the game's own
        // number.
        out.section(i + 1);
        out.number("game", g.game);
        out.number("played", g.played);
        if (!g.recorded()) {
            out.number("first", g.firstGame);
            out.word("end", kEndNames[static_cast<int>(g.end)]);
            continue;
        }
        out.number("denom", g.denom);
        out.number("bet", g.bet);
        out.list("marked", g.marked);
        out.list("drawn", g.drawn);
        out.whole("hits", g.hits);
        out.number("paid", g.paid);
        out.word("end", kEndNames[static_cast<int>(g.end)]);
        out.word("bonus", g.bonus ? "1" : "0");
        if (!g.bonus) continue;
        out.whole("plays", static_cast<long long>(g.plays.size()));
        for (std::size_t p = 0; p < g.plays.size(); ++p) {
            // Kept in a named string because out.prefix is only a view of it. The view is emptied
            // before the string goes out of scope, and the next game's keys must not carry it.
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

bool parseHistory(const std::string& text, PayRule pay, GameHistory& history, std::string& why) {
    why.clear();
    Reader reader(why, pay);
    std::vector<Section> sections;
    platform::TextLines in(text);
    int lineNumber = 0;
    for (std::string line; in.next(line);) {
        // Counted before blank and comment lines are skipped, so messages give the line's real
        // place in the file.
        ++lineNumber;
        // Lets a file with CRLF line ends read the same; a carriage return left on would spoil
        // headings and numbers.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        const std::string at = "line " + std::to_string(lineNumber) + ": ";
        if (line[0] == '[') {
            // Headings must run 1, 2, 3 without a break: [game3] straight after [game1] is
            // refused, and so is a repeated one.
            const std::string expected = "[game" + std::to_string(sections.size() + 1) + "]";
            if (line != expected)
                return reader.fail(at + inQuotes(line) + " where " + expected + " was expected");
            // Tested before the section is added, so ten games pass and the heading of an eleventh
            // fails.
            if (static_cast<int>(sections.size()) == kRecalledGames)
                return reader.fail(at + "more than " + std::to_string(kRecalledGames) + " games");
            sections.emplace_back();
            continue;
        }
        const auto equals = line.find('=');
        if (sections.empty() || equals == std::string::npos)
            return reader.fail(at + "not a key of a game");
        // Splits at the first equals sign and trims nothing, so "bet = 3" is stored under "bet "
        // and the game later fails for want of bet. emplace keeps the first value and reports the
        // repeat, which is refused.
        if (!sections.back().keys.emplace(line.substr(0, equals), line.substr(equals + 1)).second)
            return reader.fail(at + inQuotes(line.substr(0, equals)) + " given twice");
    }
    // Text with no section at all, such as an empty file, gets through as a history of no games.
    GameHistory read;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        RecalledGame g;
        if (!reader.game(sections[i], g)) {
            // Reader knows only the key at fault, so the section's number is put in front here.
            why = "game" + std::to_string(i + 1) + ": " + why;
            return false;
        }
        read.games.push_back(std::move(g));
    }
    // Runs last because it compares neighbours, whose numbers must already have been read and
    // checked.
    if (!inOrder(read.games, why)) return false;
    history = std::move(read);
    return true;
}

}  // namespace core
