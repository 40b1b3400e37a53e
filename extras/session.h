#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/world.h"

// The session: the run of the application since it started. How long it has lasted and its
// net in dollars (the balance now, less the balance at its start, less what START added to a
// low balance), and when the player was last reminded of them.

namespace extras {

struct Session {
    // Seconds of wall time from any fixed moment; none: the game's frames are the clock (a
    // headless or replayed run, so that its pictures and tests are exact).
    std::function<double()> wallClock;
    double startedAt = 0;  // of the wall clock
    std::uint64_t startFrame = 0;
    double startBalance = 0;
    double topUps = 0;
    double wageredSeen = 0;  // the record's sessionwagered when last looked at
    double balanceSeen = 0;  // the balance then
    double remindedAt = 0;   // seconds into the session, of the last reminder or its setting
    bool reminderQueued = false;
};

// At the application's start, once the record is read.
void beginSession(core::World& world);
// Seconds since the session began, by its clock.
double sessionSeconds(const core::World& world);
// Balance now less balance at the start less the top-ups, in dollars.
double sessionNet(const core::World& world);
// Looks for a START since the last look, and counts what it added to a low balance.
void noticeTopUps(core::World& world);
// The first frame after `frame` at which the time played shows another minute.
std::uint64_t nextMinuteFrame(const core::World& world, std::uint64_t frame);

// "1:05": hours and minutes.
std::string playedText(double seconds);
// "+$12.50", "-$3.25", "$0.00".
std::string netText(double dollars);

}  // namespace extras
