/*
 * Each function sets up the keys, then hands the world a screen name and a callback that builds
 * that screen's objects.
 */
#include "screens/screens.h"

#include "screens/game_screen.h"
#include "screens/keys.h"
#include "screens/lobby.h"
#include "screens/panels.h"

namespace screens {

void showLobby(core::World& world) {
    listenToKeys(world);
    world.changeScreen("GameStart", [&world] { buildLobby(world); });
}

void showGameScreen(core::World& world) {
    listenToKeys(world);
    world.changeScreen(kGameScreen, [&world] { buildGameScreen(world); });
}

}  // namespace screens
