#pragma once
#include <string>
#include <vector>

// The recall of the last games, as regulated machines keep it: each game's ticket (marks,
// denomination, bet), its twenty balls in the order drawn, its hits and pay, and the free
// plays it started. Kept apart from the record (nothing here is a rule of the game) and in a
// file of its own beside the save file.

namespace core {

inline constexpr int kRecalledGames = 10;

struct RecalledFreePlay {
    std::vector<int> drawn;  // the 20 balls in the order drawn
    int hits = 0;
    double paid = 0;  // credits
    friend bool operator==(const RecalledFreePlay&, const RecalledFreePlay&) = default;
};

// How a recalled game ended. A game is recorded once it is settled; it is Playing until it is
// finished (at once, after the ad overlay or after its free plays) or the game screen is left.
// NotRecorded stands for games the statistics counted but the recall never received (the
// program stopped between the two writes): only game, firstGame and played are known.
enum class GameEnd { Playing, Finished, Left, NotRecorded };

struct RecalledGame {
    double game = 0;          // the recall's number: one after the game below it
    double firstGame = 0;     // NotRecorded: the first of the games not recorded, up to game
    double played = 0;        // wins + losses once it was settled
    double denom = 0;         // cents per credit
    double bet = 0;           // credits
    std::vector<int> marked;  // ascending
    std::vector<int> drawn;   // the 20 balls in the order drawn
    int hits = 0;
    double paid = 0;                      // credits, the game's own pay
    bool bonus = false;                   // it started the free plays
    std::vector<RecalledFreePlay> plays;  // the free plays settled, in order
    GameEnd end = GameEnd::Playing;

    double bonusTotal() const;  // credits won by its free plays
    bool recorded() const { return end != GameEnd::NotRecorded; }
    friend bool operator==(const RecalledGame&, const RecalledGame&) = default;
};

// Newest first, at most kRecalledGames.
struct GameHistory {
    std::vector<RecalledGame> games;
    friend bool operator==(const GameHistory&, const GameHistory&) = default;
};

// The rules' pay in credits (game::pay): the paytable lives above this layer, so whoever reads
// a history hands it in.
using PayRule = double (*)(double bet, int spots, int hits, bool freePlay);

// Game numbers are whole and exact below this.
inline constexpr double kLargestGameNumber = 9007199254740992.0;  // 2^53

// The text of the history file, and back. parseHistory returns false for anything that is
// not a history this program could have written (the caller sets such a file aside): every
// entry is checked against the rules, its pays against `pay`; `why` says what was wrong, any
// of the file's own text in it made printable.
std::string formatHistory(const GameHistory& history);
bool parseHistory(const std::string& text, PayRule pay, GameHistory& history, std::string& why);

}  // namespace core
