#pragma once
#include "core/world.h"

namespace extras {

// Adds the additions' objects to the screen just built (the lobby or the game screen).
void addToScreen(core::World& world);

}  // namespace extras
