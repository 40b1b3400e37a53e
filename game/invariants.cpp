/*
 * Checks the game record against itself and against the steps pending in the scene, changing
 * neither. Simple ranges come first, then the board's counts, then the balls of a running draw,
 * and last what may exist outside a game. The order matters because later checks use values that
 * earlier ones have proved to be whole and in range.
 */
#include "game/invariants.h"

#include <cmath>
#include <set>
#include <string>

#include "ads/ad_overlay.h"
#include "core/steps.h"
#include "game/curtains.h"

namespace game {

namespace {
// NaN and infinity fail at isfinite, and a fraction such as 2.5 fails because it differs from its
// floor.
bool whole(double v, double low, double high) {
    return std::isfinite(v) && v == std::floor(v) && v >= low && v <= high;
}
}  // namespace

std::string brokenInvariant(const core::World& world) {
    const core::GameState& s = world.s;
    const platform::Scene& scene = world.scene;
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // reported too.
    if (!(s.credit >= 0) || !std::isfinite(s.credit)) return "credit below 0 or not finite";
    if (!whole(s.bet, 0, 10)) return "bet outside 0..10";
    if (!whole(s.numberspicked, 0, 10)) return "numberspicked outside 0..10";
    // drawStep reaches 21 only within a firing and resets it to 0 before returning.
    if (!whole(s.marked, 0, 20)) return "marked outside 0..20 between frames";
    if (!whole(s.spins, 0, 12)) return "spins outside 0..12";
    if (!whole(s.spincount, 0, 11)) return "spincount outside 0..11 between frames";

    int markedSpots = 0, hitSpots = 0;
    for (int k = 1; k <= core::kSpots; ++k) {
        if (!whole(s.n[k], 0, 3)) return "spot " + std::to_string(k) + " in no state";
        markedSpots += s.spot(k) == core::SpotMarked || s.spot(k) == core::SpotHit;
        hitSpots += s.spot(k) == core::SpotHit;
    }
    // While PickNextSpot is pending the marks and their count may differ, so the comparison waits.
    if (!scene.anyPending(core::PickNextSpot) && markedSpots != s.numberspicked)
        return "numberspicked differs from the marked spots";
    // A finished game's hits stand until START even when a reopened board is changed.
    if (s.ispicking == 1 && s.hit > s.numberspicked) return "more hits than marked spots";

    const bool drawing =
        scene.anyPending(core::DrawNextBall) || scene.anyPending(core::DrawNextBonusBall);
    if (drawing) {
        if (s.hit != hitSpots) return "hit differs from the hit spots during a draw";
        const int drawn = static_cast<int>(s.marked);
        std::set<double> seen;
        for (int i = 1; i <= core::kBalls; ++i) {
            // With `marked` at 7, z[1] to z[7] must hold distinct balls and z[8] to z[20] must be
            // 0.
            if (i > drawn) {
                if (s.z[i] != 0) return "a ball recorded beyond the ball counter";
                continue;
            }
            const int ball = static_cast<int>(s.z[i]);
            // insert reports false for a number already seen. The range test also protects the
            // spot lookup below, which uses the ball as an index.
            if (!whole(s.z[i], 1, 80) || !seen.insert(s.z[i]).second)
                return "drawn balls not distinct";
            if (s.spot(ball) != core::SpotHit && s.spot(ball) != core::SpotDrawn)
                return "a drawn ball's spot is neither hit nor drawn";
        }
    } else if (s.marked != 0) {
        return "marked is not 0 while no draw runs";
    }

    if (s.bonusauto == 1 && s.ispicking != 1) return "free plays outside a game";
    if (s.ispicking == 0) {
        for (int step :
             {core::DrawNextBall, core::SettleGame, core::BeginBonus, core::DrawNextBonusBall,
              core::SettleBonusPlay, core::EndBonusPlay, core::FinishBonus, core::CountAdGame,
              core::OpenAdOverlay, core::RunInterstitial, core::CloseAdOverlay})
            if (scene.anyPending(step)) return "a game step pending with no game in progress";
        if (curtainUp(world)) return "a curtain up with no game in progress";
        if (ads::overlayUp(world)) return "the ad overlay up with no game in progress";
    }
    return {};
}

}  // namespace game
