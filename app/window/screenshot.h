#pragma once
#include <string>

#include "app/lib/game_app.h"

namespace app {

// Runs the game's next frame drawn into a 960 x 640 picture by SDL's software renderer, with
// the simulated advertisements over it, and saves it as a PNG file. Needs no display; call it
// in place of the last runFrame. False when the picture cannot be made or written.
bool saveScreenshot(GameApp& game, const std::string& pngPath);

}  // namespace app
