/*
 * Hooks up the keys for the given world, then asks it to change to a named screen, passing the
 * function that builds it.
 */
#include "screens/screens.h"

#include "screens/game_screen.h"
#include "screens/keys.h"
#include "screens/lobby.h"

namespace screens {

void showLobby(core::World& world) {
    listenToKeys(world);
    world.changeScreen("GameStart", [&world] { buildLobby(world); });
}

void showGameScreen(core::World& world) {
    listenToKeys(world);
    world.changeScreen("ClassicRoom", [&world] { buildGameScreen(world); });
}

}  // namespace screens
