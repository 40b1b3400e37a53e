#pragma once
#include "core/world.h"

namespace core {

// Runs once, before the lobby is first shown: the save file and its zero rules, the fields
// that live only while the application runs, the seed, the first-launch grant, and the
// advertising service.
void runApplicationStart(World& world);

}  // namespace core
