/*
 * Asks the scene's live cosmetic objects for their next visual change and keeps the earliest, so
 * one quick effect decides the answer.
 */
#include "fx/effect.h"

#include <algorithm>

namespace fx {

std::uint64_t nextChange(const platform::Scene& scene) {
    std::uint64_t next = kNever;
    scene.eachLive([&](const platform::Object& o) {
        if (!o.cosmetic()) return;
        if (const auto* effect = dynamic_cast<const Effect*>(&o))
            next = std::min(next, effect->nextChange(scene.frame()));
    });
    return next;
}

}  // namespace fx
