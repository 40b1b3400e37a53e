/*
 * Keeps the recall in step with play and mirrors it to the history file. A settled game enters at
 * the front as Playing, free plays are added to it while it stays so, and finishing or leaving
 * closes it. playing() is the gate for those later steps: once the newest game is closed they
 * change and write nothing. loadHistory runs first, as it resets the history and decides whether
 * writing is allowed.
 */
#include "core/history_recorder.h"

#include <algorithm>

namespace core {

namespace {

// Does nothing while historyWritable is false, so a bad file that could not be set aside is not
// overwritten.
void persist(World& world) {
    if (world.historyFiles && world.historyWritable)
        world.historyFiles->replace(kHistoryFile, formatHistory(world.history));
}

// Looks at the newest game only. The pointer is good until games is next inserted into or resized.
RecalledGame* playing(World& world) {
    auto& games = world.history.games;
    return !games.empty() && games.front().end == GameEnd::Playing ? &games.front() : nullptr;
}

// Slots holding 0 are skipped, so calling this before the draw is complete gives a list shorter
// than the kBalls the history reader demands.
std::vector<int> drawnBalls(const GameState& s) {
    std::vector<int> balls;
    for (int i = 1; i <= kBalls; ++i)
        if (s.z[i] != 0) balls.push_back(static_cast<int>(s.z[i]));
    return balls;
}

}  // namespace

void recordSettledGame(World& world, bool startsBonus) {
    const GameState& s = world.s;
    RecalledGame g;
    // The game must already be counted in wins or losses: 5 wins and 7 losses make this game 12.
    g.game = s.wins + s.losses;
    g.denom = s.denom;
    g.bet = s.bet;
    // A marked spot may already have turned into a hit, so both states count as marked. Going
    // upward gives the ascending order.
    for (int k = 1; k <= kSpots; ++k)
        if (s.spot(k) == SpotMarked || s.spot(k) == SpotHit) g.marked.push_back(k);
    g.drawn = drawnBalls(s);
    g.hits = static_cast<int>(s.hit);
    g.paid = s.paid;
    g.bonus = startsBonus;
    auto& games = world.history.games;
    // A game still playing here was cut short without the screen being left (it cannot be,
    // but the recall must never hold two games that are both under way).
    if (RecalledGame* open = playing(world)) open->end = GameEnd::Left;
    games.insert(games.begin(), std::move(g));
    if (games.size() > static_cast<std::size_t>(kRecalledGames)) games.resize(kRecalledGames);
    persist(world);
}

void recordFreePlay(World& world) {
    RecalledGame* g = playing(world);
    if (!g || !g->bonus) return;
    const GameState& s = world.s;
    g->plays.push_back({drawnBalls(s), static_cast<int>(s.hit), s.paid});
    persist(world);
}

void recordGameFinished(World& world) {
    RecalledGame* g = playing(world);
    if (!g) return;
    g->end = GameEnd::Finished;
    persist(world);
}

void recordGameLeft(World& world) {
    RecalledGame* g = playing(world);
    if (!g) return;
    g->end = GameEnd::Left;
    persist(world);
}

std::string loadHistory(World& world) {
    world.history = {};
    world.historyWritable = true;
    if (!world.historyFiles) return {};
    std::string problem;
    const auto text = world.historyFiles->read(kHistoryFile, problem);
    if (!text) {
        if (problem.empty()) return {};
    } else if (parseHistory(*text, world.history, problem)) {
        // Changed in memory only; the file shows it after the next recorded moment.
        for (auto& g : world.history.games)
            if (g.end == GameEnd::Playing) g.end = GameEnd::Left;
        return {};
    }
    world.history = {};
    const std::string keptAs = world.historyFiles->setAside(kHistoryFile);
    if (keptAs.empty()) {
        world.historyWritable = false;
        return std::string(kHistoryFile) + " " + problem +
               "; it could not be set aside, so the recall is not kept this time";
    }
    return std::string(kHistoryFile) + " " + problem + "; kept as " + keptAs +
           ", the recall starts empty";
}

}  // namespace core
