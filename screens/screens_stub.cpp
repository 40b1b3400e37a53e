// Temporary: the screens are being written. Runs the application start only.
#include "core/application_start.h"
#include "screens/screens.h"

namespace screens {
void showLobby(core::World& world) {
    world.changeScreen("GameStart", [&world] { core::runApplicationStart(world); });
}
void showGameScreen(core::World& world) { world.changeScreen("ClassicRoom", [] {}); }
}  // namespace screens
