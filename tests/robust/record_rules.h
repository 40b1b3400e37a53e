#pragma once
// Every rule of the record between frames, as game::brokenInvariant has them, but for two
// states that the game is meant to leave behind and that the invariants cannot tell from a
// fault without knowing what came before:
//  - a balance below 0 that an edited file held stands, unchanged, until the first START
//    tops it up (the game cannot have made it);
//  - a draw abandoned by leaving the game screen keeps its ball counter `marked` (neither
//    leaving nor the next entry resets it) until the next START sets it to 0.
// Checked after every frame, in order, so that the second can be seen happening.
#include <string>

#include "core/steps.h"
#include "core/world.h"
#include "game/invariants.h"

namespace robust {

class RecordRules {
public:
    // `world` as the application start left it, before the first frame.
    explicit RecordRules(const core::World& world) : storedCredit_(world.s.credit) {}

    // The first broken rule after the frame just run, or empty. Takes the world writable only
    // to look past the allowed fields for a moment.
    std::string broken(core::World& world) {
        core::GameState& s = world.s;
        const platform::Scene& scene = world.scene;
        const bool drawing =
            scene.anyPending(core::DrawNextBall) || scene.anyPending(core::DrawNextBonusBall);
        if (drawing) {
            drawScreen_ = scene.screenName();
            abandoned_ = false;
        } else if (!drawScreen_.empty()) {
            // The draw was running at the last check: it either ended (and set `marked` to 0)
            // or its screen was left.
            abandoned_ = scene.screenName() != drawScreen_ && s.marked != 0;
            drawScreen_.clear();
        }
        if (s.marked == 0) abandoned_ = false;

        const double credit = s.credit;
        const double marked = s.marked;
        if (s.credit < 0 && s.credit == storedCredit_ && s.sessionwagered == 0) s.credit = 0;
        if (abandoned_) s.marked = 0;
        std::string why = game::brokenInvariant(world);
        s.credit = credit;
        s.marked = marked;
        return why;
    }

private:
    double storedCredit_;
    std::string drawScreen_;  // where a draw ran at the last check; empty: none ran
    bool abandoned_ = false;
};

}  // namespace robust
