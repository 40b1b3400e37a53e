/*
 * Settles a drawn game from the state in world.s, where the bet, the marked spots, the hits and
 * the last number must already be set. It places the markers, then books a win or a loss into the
 * statistics and saves them. A win whose last number is itself a hit returns early and leaves the
 * game to the bonus curtain; other games are recorded, then finished or passed to the owner's
 * timer.
 */
#include "game/settlement.h"

#include <array>

#include "core/denominations.h"
#include "core/history_recorder.h"
#include "core/layout.h"
#include "core/save_file.h"
#include "core/steps.h"
#include "game/crown.h"
#include "game/curtains.h"
#include "game/paytable.h"
#include "game/start_roll.h"

namespace game {

using core::GameState;

namespace {

// The counters of 10-spot games by exact hits, 4 to 10.
double& tenSpotHitCounter(GameState& s, int hits) {
    static constexpr std::array<double GameState::*, 7> kCounters{
        &GameState::ball10h4, &GameState::ball10h5, &GameState::ball10h6, &GameState::ball10h7,
        &GameState::ball10h8, &GameState::ball10h9, &GameState::ball10h10};
    // Hits outside 4 to 10 are clamped to the end counters, so the index stays within the array: 7
    // hits give index 3, ball10h7.
    return s.*kCounters[static_cast<std::size_t>(hits < 4 ? 0 : hits > 10 ? 6 : hits - 4)];
}

void placeLastNumberMarkers(core::World& world) {
    const auto& beside = core::layout::kLastNumberCrown;
    world.scene.create<Crown>(beside.x, beside.y);
    const int last = static_cast<int>(world.s.last);
    // A last number outside the board falls back to spot 1, so the cell lookup gets a valid spot.
    const int spot = last >= 1 && last <= core::kSpots ? last : 1;
    const auto cell = core::layout::spot(spot);
    world.scene.create<Crown>(cell.x, cell.y, spot);
}

void settleWon(core::World& world, int spots, int hits) {
    GameState& s = world.s;
    world.play(settleSound(spots, hits));
    // Paid is in credits, won in money: bet 2 at multiplier 3 and denom2 0.25 pays 6 credits, adds
    // 1.5 to the credit and 1.0 net to the statistics.
    s.paid = pay(s.bet, spots, hits, false);
    const double won = s.paid * s.denom2;
    s.credit += won;
    s.wins += 1;
    if (spots == 10) {
        tenSpotHitCounter(s, hits) += 1;
        s.ball10games += 1;
    }
    if (won > s.bestwin) s.bestwin = won;
    const double net = won - s.bet * s.denom2;
    s.overall += net;
    s.spotNet(spots) += net;
    core::save(world, core::wonMoment(spots));
}

void settleLost(core::World& world, int spots, int hits) {
    GameState& s = world.s;
    world.play(core::SoundId::Lose);
    s.losses += 1;
    if (spots == 10) {
        s.ball10games += 1;
        s.ball10h0 += 1;
    }
    // The credit is not touched here; only the net totals drop by the wager.
    const double wager = s.bet * s.denom2;
    s.overall -= wager;
    s.spotNet(spots) -= wager;
    if (hits == 0) s.zerohits += 1;
    core::save(world, core::lostMoment(spots));
}

}  // namespace

void settleGame(core::World& world, platform::Object& owner) {
    GameState& s = world.s;
    placeLastNumberMarkers(world);
    const int spots = static_cast<int>(s.numberspicked);
    const int hits = static_cast<int>(s.hit);
    if (isWin(spots, hits)) {
        settleWon(world, spots, hits);
        const int last = static_cast<int>(s.last);
        if (last >= 1 && last <= core::kSpots && s.spot(last) == core::SpotHit) {
            core::recordSettledGame(world, true);
            createCurtain(world, Curtain::BonusStart);
            if (spots == 10) world.play(core::SoundId::Bonus);
            world.play(core::SoundId::DoorCreak);
            return;  // the curtain and the free plays carry the game on
        }
    } else {
        settleLost(world, spots, hits);
    }
    core::recordSettledGame(world, false);
    // settleLost leaves s.paid as it was, so a lost game takes the else branch only when s.paid is
    // already 0 on entry.
    if (s.paid > 0) {
        finishGame(world);
        // Only here: a win that starts the free plays counts in the session summary through
        // the bonus total alone.
        s.sessionmoney += s.paid * s.denom2;
    } else {
        owner.schedule(core::CountAdGame, 1);
    }
}

}  // namespace game
