#include "core/history_recorder.h"

#include <algorithm>

#include "platform/folder_write_group.h"
#include "platform/printable.h"

namespace core {

namespace {

// Does nothing while historyWritable is false, so a bad file that could not be set aside is not
// overwritten.
void persist(World& world) {
    if (world.historyFiles && world.historyWritable)
        world.historyFiles->replace(kHistoryFile, formatHistory(world.history));
}

// The recall and the hot and cold numbers of one settling go to disk together, with the save
// file when its write moment came just before (core::save began the group for it).
void beginTogether(World& world) {
    if (world.writes) world.writes->begin();
}
void writeTogether(World& world) {
    if (world.writes) world.writes->end();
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

void keepLastTen(std::vector<RecalledGame>& games) {
    if (games.size() > static_cast<std::size_t>(kRecalledGames)) games.resize(kRecalledGames);
}

}  // namespace

void recordSettledGame(World& world, bool startsBonus) {
    const GameState& s = world.s;
    auto& games = world.history.games;
    RecalledGame g;
    g.played = s.wins + s.losses;
    // Numbered on from the recall's own last game: a save file started afresh counts from 1
    // again, and the recall must not go back.
    g.game = games.empty() ? g.played : games.front().game + 1;
    g.denom = s.denom;
    g.bet = s.bet;
    for (int k = 1; k <= kSpots; ++k)
        if (s.spot(k) == SpotMarked || s.spot(k) == SpotHit) g.marked.push_back(k);
    g.drawn = drawnBalls(s);
    g.hits = static_cast<int>(s.hit);
    g.paid = s.paid;
    g.bonus = startsBonus;
    // A game still playing here was cut short without the screen being left (it cannot be,
    // but the recall must never hold two games that are both under way).
    if (RecalledGame* open = playing(world)) open->end = GameEnd::Left;
    games.insert(games.begin(), std::move(g));
    keepLastTen(games);
    beginTogether(world);
    persist(world);
    if (world.ballsSettled) world.ballsSettled(world);
    writeTogether(world);
}

void recordFreePlay(World& world) {
    beginTogether(world);
    // Every free play's balls count, whatever the recall could keep of it.
    if (world.ballsSettled) world.ballsSettled(world);
    if (RecalledGame* g = playing(world); g && g->bonus) {
        const GameState& s = world.s;
        g->plays.push_back({drawnBalls(s), static_cast<int>(s.hit), s.paid});
        persist(world);
    }
    writeTogether(world);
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

void recordUnrecordedGames(World& world) {
    auto& games = world.history.games;
    const double played = world.s.wins + world.s.losses;
    // A recall ahead of the statistics (a save file started afresh) has no gap to name.
    if (games.empty() || !(played > games.front().played)) return;
    RecalledGame gap;
    gap.end = GameEnd::NotRecorded;
    gap.firstGame = games.front().game + 1;
    gap.game = games.front().game + (played - games.front().played);
    gap.played = played;
    if (!(gap.game <= kLargestGameNumber)) return;  // beyond what a file may hold
    games.insert(games.begin(), gap);
    keepLastTen(games);
}

std::string loadHistory(World& world, PayRule pay) {
    world.history = {};
    world.historyWritable = true;
    if (!world.historyFiles) return {};
    std::string problem;
    const auto text = world.historyFiles->read(kHistoryFile, problem);
    if (!text) {
        if (problem.empty()) return {};
    } else if (parseHistory(*text, pay, world.history, problem)) {
        for (auto& g : world.history.games)
            if (g.end == GameEnd::Playing) g.end = GameEnd::Left;
        return {};
    }
    world.history = {};
    const std::string keptAs = world.historyFiles->setAside(kHistoryFile);
    // `problem` already quotes the file's own text made printable; this bounds the line too.
    const std::string what = std::string(kHistoryFile) + " " + platform::printable(problem, 200);
    if (keptAs.empty()) {
        world.historyWritable = false;
        return what + "; it could not be set aside, so the recall is not kept this time";
    }
    return what + "; kept as " + platform::printable(keptAs) + ", the recall starts empty";
}

}  // namespace core
