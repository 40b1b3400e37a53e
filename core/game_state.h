#pragma once
#include <array>
#include <span>

// The one record that holds all state of the keno machine. Every field is a 64-bit float
// under the name the rules use; flags are 0 and 1, settings count from 1. Arrays are indexed
// as the rules count: n[1..80], swipe[1..80], b[1..80], z[1..20]; element 0 is unused.

namespace core {

enum SpotState : int { SpotEmpty = 0, SpotMarked = 1, SpotHit = 2, SpotDrawn = 3 };

inline constexpr int kSpots = 80;
inline constexpr int kBalls = 20;
inline constexpr int kMostMarked = 10;
// The free plays of one bonus.
inline constexpr int kFreePlays = 12;

struct GameState {
    // Money and denomination
    double credit = 0;
    double denom = 0;
    double denom2 = 0;
    double credits = 0;
    double bet = 0;
    double paid = 0;
    double session = 0;
    double sessionwagered = 0;
    double sessionmoney = 0;
    double sessionpercent = 0;

    // Board
    std::array<double, kSpots + 1> n{};
    double numberspicked = 0;
    std::array<double, kSpots + 1> swipe{};
    double shuffleup = 0;

    // Draw
    std::array<double, kBalls + 1> z{};
    double marked = 0;
    double last = 0;
    double hit = 0;
    double same = 0;
    double tempsound = 0;

    // Game flow
    double ispicking = 0;
    double gameover = 0;
    double runthru = 0;

    // Free-play bonus
    double bonusauto = 0;
    double spins = 0;
    double bonuspaid = 0;
    double bigbonus = 0;
    double hit2 = 0;
    double paid2 = 0;
    std::array<double, kSpots + 1> b{};

    // Advertising cadence
    double spincount = 0;
    double adisready = 0;
    double noshowads = 0;

    // Settings and display state
    double music = 0;
    double speedpick = 0;
    double showcredits = 0;
    double theme = 0;
    double firstlaunch = 0;
    double colorchange = 0;
    double statsscroll = 0;

    // Lifetime statistics
    double overall = 0;
    double wins = 0;
    double losses = 0;
    double zerohits = 0;
    double bestwin = 0;
    double bonuses = 0;
    double bonuscredits = 0;
    double bonuswins = 0;
    double gooseeggs = 0;
    double ball3 = 0, ball4 = 0, ball5 = 0, ball6 = 0, ball7 = 0, ball8 = 0, ball9 = 0, ball10 = 0;
    double ball10games = 0;
    double ball10h0 = 0;
    double ball10h4 = 0, ball10h5 = 0, ball10h6 = 0, ball10h7 = 0, ball10h8 = 0, ball10h9 = 0,
           ball10h10 = 0;
    double ball10bonuses = 0;
    double ball10bonusmoney = 0;

    SpotState spot(int k) const { return static_cast<SpotState>(static_cast<int>(n[k])); }
    void setSpot(int k, SpotState s) { n[k] = s; }
    bool musicOn() const { return music == 1; }
    // The net-money statistic of games with `spots` marked spots (3 to 10).
    double& spotNet(int spots);
};

// Every scalar field and every array, by name, for dumps and invariant checks.
struct ScalarField {
    const char* name;
    double GameState::*member;
};
struct ArrayField {
    const char* name;
    double* (*data)(GameState&);
    int size;  // counted from 1
};
std::span<const ScalarField> scalarFields();
std::span<const ArrayField> arrayFields();

}  // namespace core
