#pragma once
#include "core/world.h"

// The two screens. Showing one ends every object and timer of the other.

namespace screens {

// The lobby, GameStart. Its controller runs the application start the first time.
void showLobby(core::World& world);
// The game screen, ClassicRoom.
void showGameScreen(core::World& world);

}  // namespace screens
