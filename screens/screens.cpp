#include "screens/screens.h"

#include "screens/game_screen.h"
#include "screens/lobby.h"

namespace screens {

void showLobby(core::World& world) {
    world.changeScreen("GameStart", [&world] { buildLobby(world); });
}

void showGameScreen(core::World& world) {
    world.changeScreen("ClassicRoom", [&world] { buildGameScreen(world); });
}

}  // namespace screens
