#pragma once
#include <array>
#include <string>

#include "core/game_state.h"

namespace core {

// Cents per credit as the lobby offers them, and dollars per credit for each.
struct Denomination {
    int cents;
    double dollars;
};
inline constexpr std::array<Denomination, 7> kDenominations{
    {{25, 0.25}, {50, 0.5}, {100, 1}, {200, 2}, {500, 5}, {1000, 10}, {2500, 25}}};

// The denomination as the game names it: below a dollar the cents and "¢" ("25¢"), then the
// dollars of each of the seven ("$1" ... "$25"); nothing for any other value.
std::string denominationLabel(double denom);

// One of the seven the lobby offers (only an edited save file holds another).
bool isDenomination(double denom);
// Dollars per credit of `denom`. A value that is not one of the seven (only an edited save
// file has one) counts as the smallest, 0.25, so the game still plays.
double dollarsPerCredit(double denom);

// The balance in credits: credit / denom2 rounded to the nearest whole number, an exact half
// rounded up (492.5 credits show as 493).
double balanceInCredits(double credit, double denom2);
inline void recomputeCredits(GameState& s) {
    s.credits = balanceInCredits(s.credit, s.denom2);
}

}  // namespace core
