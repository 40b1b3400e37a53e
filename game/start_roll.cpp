/*
 * Drives a game from the press of START to its end. The press takes the wager and schedules the
 * first ball; after that onTimer hands each step to the draw, settlement, bonus or ad code,
 * passing the button along where that code needs an object to schedule on. The shared flag
 * ispicking guards the whole run: the press sets it, refused() turns presses away while it is 1,
 * and finishGame clears it.
 */
#include "game/start_roll.h"

#include <cmath>

#include "ads/ad_overlay.h"
#include "core/denominations.h"
#include "core/history_recorder.h"
#include "core/layout.h"
#include "core/pictures.h"
#include "core/save_file.h"
#include "core/steps.h"
#include "game/ball_draw.h"
#include "game/bonus.h"
#include "game/crown.h"
#include "game/settlement.h"

namespace game {

using core::GameState;

namespace {

constexpr double kLowBalance = 500;
constexpr double kTopUp = 5000;

// A balance below 500 dollars gets 5000 added, as often as it takes to reach 500: a stored
// negative balance (only an edited file has one) must not leave the wager taking it lower.
void topUpLowBalance(GameState& s) {
    if (!(s.credit < kLowBalance)) return;
    // A credit of 499 needs one top-up and becomes 5499; -7000 gives 7500 / 5000 = 1.5, rounded up
    // to 2, and becomes 3000.
    const double times = std::ceil((kLowBalance - s.credit) / kTopUp);
    s.credit += (times < 1 ? 1 : times) * kTopUp;
    // Past the precision of a double the sum above can still fall short.
    if (!(s.credit >= kLowBalance)) s.credit = kTopUp;
}

// The previous game's draw is cleared; the player's marks stay.
void clearPreviousDraw(core::World& world) {
    // Crowns go too, since settlement places new ones for each game.
    GameState& s = world.s;
    world.scene.destroyAll<Crown>();
    for (int k = 1; k <= core::kSpots; ++k) {
        if (s.spot(k) == core::SpotHit) s.setSpot(k, core::SpotMarked);
        if (s.spot(k) == core::SpotDrawn) s.setSpot(k, core::SpotEmpty);
    }
    s.hit = 0;
    s.paid = 0;
}

}  // namespace

// Call it once the credit is final, because the displayed credits are recomputed from the state
// here. Clearing ispicking is what lets START accept a press again.
void finishGame(core::World& world) {
    GameState& s = world.s;
    s.ispicking = 0;
    s.runthru = 0;
    core::recomputeCredits(s);
    s.z = {};
    core::recordGameFinished(world);
}

void StartRoll::onCreate() {
    picture = core::pictureId(core::Picture::StartRoll);
    frameCount = 2;
    const auto& box = core::layout::kStartRoll;
    w = box.w;
    h = box.h;
    depth = 10;
    world_.startRoll = this;
}

bool StartRoll::refused() const {
    const GameState& s = world_.s;
    // A quick pick still filling the board owns the spots and the drawn-numbers list.
    return s.bet == 0 || s.numberspicked < 3 || s.ispicking == 1 ||
           world_.scene.anyPending(core::PickNextSpot);
}

void StartRoll::onStep() {
    // Worked out anew at each step, so the button follows changes to the bet, the marks or a quick
    // pick; frame 1 is the disabled look.
    frame = refused() ? 1 : 0;
}

void StartRoll::onPressed() {
    // Checked again here because the frame is only a look; without it a second press during a draw
    // would take another wager.
    if (refused()) return;
    GameState& s = world_.s;
    world_.play(core::SoundId::MenuSelect);
    s.gameover = 0;
    // session grows by the wager of each accepted start, so 0 means there is no earlier draw of
    // this session to clear.
    if (s.session > 0) clearPreviousDraw(world_);
    s.z = {};
    s.marked = 0;
    s.ispicking = 1;
    // Must come before the wager is taken: a credit of 300 with a wager of 50 goes to 5300, then
    // 5250.
    topUpLowBalance(s);
    const double wager = s.bet * s.denom2;
    s.credit -= wager;
    core::recomputeCredits(s);
    // The credit already lacks the wager and no ball is drawn yet at this point; the session
    // totals change only afterwards.
    core::save(world_, core::WriteMoment::StartAccepted);
    s.session += wager;
    s.sessionwagered += wager;
    schedule(core::DrawNextBall, ballPauseFrames(s.speedpick));
}

void StartRoll::onTimer(int step) {
    switch (step) {
        case core::DrawNextBall:
            // Gets its own step as well as the one that follows the draw. The pause is worked out
            // from speedpick on each call, so a change of speed during the draw is picked up.
            drawStep(world_, *this, core::DrawNextBall, core::SettleGame,
                     ballPauseFrames(world_.s.speedpick));
            break;
        case core::SettleGame:
            settleGame(world_, *this);
            break;
        case core::BeginBonus:
            beginBonus(world_, *this);
            break;
        case core::DrawNextBonusBall:
            // The free plays share the draw code with the paid game and differ in the two steps
            // and the pause.
            drawStep(world_, *this, core::DrawNextBonusBall, core::SettleBonusPlay,
                     freePlayPauseFrames());
            break;
        case core::SettleBonusPlay:
            settleBonusPlay(world_, *this);
            break;
        case core::EndBonusPlay:
            endBonusPlay(world_, *this);
            break;
        case core::FinishBonus:
            finishBonus(world_);
            break;
        // A lost game arrives here one frame count after settleGame schedules it.
        case core::CountAdGame:
            ads::countAdGame(world_, *this);
            break;
        case core::OpenAdOverlay:
            ads::openAdOverlay(world_);
            break;
        case core::RunInterstitial:
            ads::runInterstitial(world_, *this);
            break;
        case core::CloseAdOverlay:
            ads::closeAdOverlay(world_);
            break;
        default:
            break;
    }
}

}  // namespace game
