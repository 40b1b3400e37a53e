#pragma once
#include "core/world.h"
#include "extras/additions.h"

namespace extras {

// Puts the additions on `world`: their state, the objects they add to each screen after the
// game's own, their keys and their panels. `additions` outlives the world.
void install(core::World& world, core::Additions& additions);

// The additions' state of a world they were installed on.
inline core::Additions& additionsOf(core::World& world) {
    return *world.additions;
}
inline const core::Additions& additionsOf(const core::World& world) {
    return *world.additions;
}

}  // namespace extras
