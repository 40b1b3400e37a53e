#pragma once
#include "core/world.h"

// The cosmetic layer of each screen, created after the screen's own objects.

namespace fx {

void addLobbyEffects(core::World& world);
void addGameScreenEffects(core::World& world);

}  // namespace fx
