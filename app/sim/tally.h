#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/odds/fraction.h"

// What a run of simulated games showed, counted from the game state record between frames.

namespace sim {

struct Tally {
    std::uint64_t games = 0;
    std::uint64_t wagered = 0;  // credits
    std::uint64_t paid = 0;     // credits, free plays included
    std::uint64_t basePaid = 0;
    odds::Wide paidSquares = 0;  // sum over games of (credits paid)^2
    std::uint64_t wins = 0;
    std::uint64_t bonuses = 0;
    std::uint64_t freePlays = 0;
    std::uint64_t freePlayWins = 0;
    std::uint64_t freePlayPaid = 0;
    std::array<std::uint64_t, 11> hits{};          // games by hit count
    std::array<std::uint64_t, 11> freePlayHits{};  // free plays by hit count
    std::array<std::uint64_t, 81> drawn{};         // how often each number 1 to 80 was drawn
    std::uint64_t draws = 0;                       // 20-ball draws counted in `drawn`
    std::uint64_t adOverlays = 0;                  // continue touched
    std::uint64_t frames = 0;                      // frames the scene advanced
    std::uint64_t framesRun = 0;                   // of those, frames actually run
    // Games whose record broke a rule of the game; the first is described.
    std::uint64_t faults = 0;
    std::string firstFault;

    void merge(const Tally& other);
    friend bool operator==(const Tally&, const Tally&) = default;
};

}  // namespace sim
