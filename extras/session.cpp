/*
 * Measures the session against a baseline taken by beginSession, which must run before the other
 * functions give meaningful results. Time comes from the wall clock if one is set, otherwise from
 * the scene's frames, so the clock has to be chosen before the session begins. noticeTopUps keeps
 * added credits apart, letting sessionNet leave them out. The remaining functions turn time and
 * money into text and foretell the next change of minute.
 */
#include "extras/session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "extras/additions.h"
#include "platform/frames.h"

namespace extras {

namespace {

// START's top-up of a low balance (game/start_roll.cpp): 5000 dollars, as many times as it
// takes to reach 500.
constexpr double kLowBalance = 500;
constexpr double kTopUp = 5000;

// What START adds for this balance: nothing from 500 up, 5000 at 499.75, and 10000 at -4600, where
// a single 5000 would only reach 400.
double topUpBefore(double balance) {
    if (!(balance < kLowBalance)) return 0;
    const double times = std::ceil((kLowBalance - balance) / kTopUp);
    const double added = (times < 1 ? 1 : times) * kTopUp;
    return balance + added >= kLowBalance ? added : kTopUp - balance;
}

constexpr std::uint64_t kFramesPerMinute = 60 * platform::kFramesPerSecond;

}  // namespace

void beginSession(core::World& world) {
    Session& session = world.additions->session;
    session.startedAt = session.wallClock ? session.wallClock() : 0;
    session.startFrame = world.scene.frame();
    session.startBalance = world.s.credit;
    session.topUps = 0;
    session.wageredSeen = world.s.sessionwagered;
    session.balanceSeen = world.s.credit;
    session.remindedAt = 0;
    session.reminderQueued = false;
}

double sessionSeconds(const core::World& world) {
    const Session& session = world.additions->session;
    if (session.wallClock) return std::max(0.0, session.wallClock() - session.startedAt);
    return static_cast<double>(world.scene.frame() - session.startFrame) /
           platform::kFramesPerSecond;
}

double sessionNet(const core::World& world) {
    const Session& session = world.additions->session;
    return world.s.credit - session.startBalance - session.topUps;
}

// Must run between one START and the next: it judges the top-up by the balance at the previous
// look, and counts one top-up however many wagers were added since.
void noticeTopUps(core::World& world) {
    Session& session = world.additions->session;
    // Each START adds its wager to sessionwagered; the top-up came just before the wager.
    if (world.s.sessionwagered != session.wageredSeen)
        session.topUps += topUpBefore(session.balanceSeen);
    session.wageredSeen = world.s.sessionwagered;
    session.balanceSeen = world.s.credit;
}

// The result is always later than `frame`: by the frame clock, exactly 2 minutes played leads to
// minute 3. By the wall clock, 125 seconds played leave 55 to go, turned into frames and rounded
// up.
std::uint64_t nextMinuteFrame(const core::World& world, std::uint64_t frame) {
    const Session& session = world.additions->session;
    if (!session.wallClock) {
        const std::uint64_t played = frame - session.startFrame;
        return session.startFrame + (played / kFramesPerMinute + 1) * kFramesPerMinute;
    }
    const double toNext = 60 - std::fmod(sessionSeconds(world), 60);
    const auto frames = static_cast<std::uint64_t>(std::ceil(toNext * platform::kFramesPerSecond));
    return frame + std::max<std::uint64_t>(1, frames);
}

std::string playedText(double seconds) {
    const auto minutes = static_cast<long long>(std::floor(std::max(0.0, seconds) / 60));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld", minutes / 60, minutes % 60);
    return buffer;
}

std::string netText(double dollars) {
    // Quarters are whole cents: no rounding shows a net that is not zero as "$0.00".
    const double cents = std::round(dollars * 100);
    char buffer[64];
    // The sign comes from the rounded cents, so a net of -0.001 shows no minus.
    std::snprintf(buffer, sizeof buffer, "%s$%.2f",
                  cents > 0   ? "+"
                  : cents < 0 ? "-"
                              : "",
                  std::fabs(cents) / 100);
    return buffer;
}

}  // namespace extras
