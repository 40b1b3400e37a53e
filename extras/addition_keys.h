#pragma once
#include "core/world.h"
#include "platform/input.h"

namespace extras {

// The additions' keys, each pressing its control where it stands, as a touch there would;
// true when the key is one of theirs.
bool additionKey(core::World& world, platform::Key key);

}  // namespace extras
