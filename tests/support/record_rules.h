#pragma once
// Every rule of the record between frames, as game::brokenInvariant has them, but for two
// states that the game is meant to leave behind and that the invariants cannot tell from a
// fault without knowing what came before:
//  - a balance below 0 that an edited file held stands, unchanged, until the first START
//    tops it up (the game cannot have made it);
//  - a draw abandoned by leaving the game screen keeps its ball counter `marked` (neither
//    leaving nor the next entry resets it) until the next START sets it to 0;
//  - a quick pick abandoned by leaving keeps the count it had set, with fewer spots marked,
//    until the next entry to the game screen empties the board. One started and left in the
//    same frame is never seen running: it is known by the board it leaves, the spots of the
//    slots it filled (none yet) and nothing else.
// Checked after every frame, in order, so that the second can be seen happening.
#include <string>

#include "core/steps.h"
#include "core/world.h"
#include "game/invariants.h"

namespace robust {

class RecordRules {
public:
    // `world` as the application start left it, before the first frame.
    explicit RecordRules(const core::World& world)
        : storedCredit_(world.s.credit), lastScreen_(world.scene.screenName()) {}

    // The first broken rule after the frame just run, or empty. Takes the world writable only
    // to look past the allowed fields for a moment.
    std::string broken(core::World& world) {
        core::GameState& s = world.s;
        const platform::Scene& scene = world.scene;
        const bool drawing =
            scene.anyPending(core::DrawNextBall) || scene.anyPending(core::DrawNextBonusBall);
        if (drawing) {
            drawScreen_ = scene.screenName();
            drawAbandoned_ = false;
        } else if (!drawScreen_.empty()) {
            // The draw was running at the last check: it either ended (and set `marked` to 0)
            // or its screen was left.
            drawAbandoned_ = scene.screenName() != drawScreen_ && s.marked != 0;
            drawScreen_.clear();
        }
        if (s.marked == 0) drawAbandoned_ = false;

        if (scene.anyPending(core::PickNextSpot)) {
            pickScreen_ = scene.screenName();
        } else if (!pickScreen_.empty()) {
            // Ended where it ran, or that screen was entered again with an empty board.
            pickAbandoned_ = scene.screenName() != pickScreen_;
            if (!pickAbandoned_) pickScreen_.clear();
        } else if (scene.screenName() != lastScreen_ && leftByAQuickPick(s)) {
            pickScreen_ = lastScreen_;
            pickAbandoned_ = true;
        }
        lastScreen_ = scene.screenName();

        const double credit = s.credit;
        const double marked = s.marked;
        const double picked = s.numberspicked;
        if (s.credit < 0 && s.credit == storedCredit_ && s.sessionwagered == 0) s.credit = 0;
        if (drawAbandoned_) s.marked = 0;
        if (pickAbandoned_) s.numberspicked = markedSpots(s);
        std::string why = game::brokenInvariant(world);
        s.credit = credit;
        s.marked = marked;
        s.numberspicked = picked;
        return why;
    }

private:
    static double markedSpots(const core::GameState& s) {
        int count = 0;
        for (int k = 1; k <= core::kSpots; ++k)
            count += s.spot(k) == core::SpotMarked || s.spot(k) == core::SpotHit;
        return count;
    }

    // The board a quick pick leaves cut short: a count above the spots marked, which are the
    // spots of the slots it filled, in order from the first, and no other slot written.
    static bool leftByAQuickPick(const core::GameState& s) {
        const double marked = markedSpots(s);
        const int filled = static_cast<int>(s.shuffleup);
        if (s.numberspicked <= marked || marked != filled || filled > core::kMostMarked)
            return false;
        for (int slot = filled + 1; slot <= core::kBalls; ++slot)
            if (s.z[static_cast<std::size_t>(slot)] != 0) return false;
        for (int slot = 1; slot <= filled; ++slot) {
            const int spot = static_cast<int>(s.z[static_cast<std::size_t>(slot)]);
            if (spot < 1 || spot > core::kSpots || s.spot(spot) != core::SpotMarked) return false;
        }
        return true;
    }

    double storedCredit_;
    std::string lastScreen_;  // the screen at the last check
    std::string drawScreen_;  // where a draw ran at the last check; empty: none ran
    bool drawAbandoned_ = false;
    std::string pickScreen_;  // where a quick pick ran, until it ends or that screen returns
    bool pickAbandoned_ = false;
};

}  // namespace robust
