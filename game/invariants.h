#pragma once
#include <string>

#include "core/world.h"

namespace game {

// What must hold of the record between any two frames, whatever the player does. Returns
// the first broken rule in words, or an empty string when all hold.
std::string brokenInvariant(const core::World& world);

}  // namespace game
