/*
 * Carries the free plays from the opening curtain back to normal play, as timer steps that hand
 * over through the record. beginBonus parks the triggering game's board, hits and pay;
 * settleBonusPlay and endBonusPlay then follow each draw until the spin count is reached. A
 * closing curtain comes next, and finishBonus puts the parked values back with the bonus total
 * added to the pay.
 */
#include "game/bonus.h"

#include "core/denominations.h"
#include "core/history_recorder.h"
#include "core/save_file.h"
#include "core/steps.h"
#include "game/crown.h"
#include "game/curtains.h"
#include "game/paytable.h"
#include "game/start_roll.h"
#include "platform/frames.h"

namespace game {

using core::GameState;

namespace {

const int kShowResultFrames = platform::secondsToFrames(2);

void showMarkers(core::World& world, bool shown) {
    world.scene.each<Crown>([shown](Crown& c) { c.visible = shown; });
}

// Hits go back to marks and drawn spots to empty, ready for the next draw.
void clearDraw(GameState& s) {
    for (int k = 1; k <= core::kSpots; ++k) {
        if (s.spot(k) == core::SpotHit) s.setSpot(k, core::SpotMarked);
        if (s.spot(k) == core::SpotDrawn) s.setSpot(k, core::SpotEmpty);
    }
}

}  // namespace

void beginBonus(core::World& world, platform::Object& owner) {
    GameState& s = world.s;
    showMarkers(world, false);
    for (int k = 1; k <= core::kSpots; ++k) {
        // n goes into b before this spot is reset, because finishBonus copies b back to show the
        // triggering game's board again.
        s.b[k] = s.n[k];
        if (s.spot(k) == core::SpotHit) s.setSpot(k, core::SpotMarked);
        if (s.spot(k) != core::SpotMarked) s.setSpot(k, core::SpotEmpty);
    }
    s.bonuses += 1;
    s.ball10bonuses += 1;
    core::save(world, core::WriteMoment::BonusStarted);
    s.bonusauto = 1;
    s.hit2 = s.hit;
    s.hit = 0;
    s.paid2 = s.paid;
    s.paid = 0;
    owner.schedule(core::DrawNextBonusBall, 1);
}

void settleBonusPlay(core::World& world, platform::Object& owner) {
    GameState& s = world.s;
    const int spots = static_cast<int>(s.numberspicked);
    const int hits = static_cast<int>(s.hit);
    if (isWin(spots, hits)) {
        world.play(settleSound(spots, hits));
        s.paid = pay(s.bet, spots, hits, true);
        s.bonuspaid += s.paid;
        // paid and bonuspaid count credits, won is money: 20 credits at a denom2 of 0.25 make 5.
        // The player's credit is not raised here but in endBonusPlay, once for the whole bonus.
        const double won = s.paid * s.denom2;
        s.bonuscredits += won;
        if (spots == 10) s.ball10bonusmoney += won;
        s.bonuswins += 1;
        if (won > s.bestwin) s.bestwin = won;
        s.overall += won;
        s.spotNet(spots) += won;
        core::save(world, core::freePlayWonMoment(spots));
    } else {
        world.play(core::SoundId::Lose);
    }
    s.spins += 1;
    core::recordFreePlay(world);
    owner.schedule(core::EndBonusPlay, kShowResultFrames);
}

void endBonusPlay(core::World& world, platform::Object& owner) {
    GameState& s = world.s;
    clearDraw(s);
    s.hit = 0;
    s.paid = 0;
    // pickBalls takes a number still in z for a repeat, so the next play needs it empty.
    s.z = {};
    // settleBonusPlay has already counted this play: at 11 another draw is scheduled, at 12 the
    // bonus ends.
    if (s.spins != core::kFreePlays) {
        owner.schedule(core::DrawNextBonusBall, 1);
        return;
    }
    // Nothing more is scheduled on owner from here on: the closing curtain schedules FinishBonus
    // when it lifts.
    world.scene.destroyAll<BonusText>();
    world.play(core::SoundId::DoorCreak);
    if (s.bonuspaid == 0) {
        createCurtain(world, Curtain::Lose);
        s.gooseeggs += 1;
        core::save(world, core::WriteMoment::BonusPaidNothing);
        return;
    }
    createCurtain(world, Curtain::Win);
    const double total = s.bonuspaid * s.denom2;
    s.credit += total;
    core::save(world, core::WriteMoment::BonusPaid);
    core::recomputeCredits(s);
    s.sessionmoney += total;
}

void finishBonus(core::World& world) {
    GameState& s = world.s;
    finishGame(world);
    s.bonusauto = 0;
    // Must come before bonuspaid is zeroed: a triggering pay of 6 and free plays worth 20 leave 26
    // in paid.
    s.paid = s.paid2 + s.bonuspaid;
    s.hit = s.hit2;
    s.bonuspaid = 0;
    s.spins = 0;
    showMarkers(world, true);
    s.n = s.b;
}

}  // namespace game
