#pragma once
// Every rule of the record between frames, as game::brokenInvariant has them, but for one
// allowance: a balance below 0 that an edited file held stands, unchanged, until the first
// START tops it up (the game cannot have made it).
#include <string>

#include "core/world.h"
#include "game/invariants.h"

namespace robust {

// Takes the world writable only to look past the balance for a moment.
inline std::string brokenRule(core::World& world, double storedCredit) {
    std::string why = game::brokenInvariant(world);
    core::GameState& s = world.s;
    const bool asStored = s.credit < 0 && s.credit == storedCredit && s.sessionwagered == 0;
    if (asStored && why == "credit below 0 or not finite") {
        const double credit = s.credit;
        s.credit = 0;
        why = game::brokenInvariant(world);
        s.credit = credit;
    }
    return why;
}

}  // namespace robust
