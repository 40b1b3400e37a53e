#pragma once
#include <string>

#include "app/lib/game_app.h"
#include "app/window/arranged_fit.h"

namespace app {

// Runs the game's next frame drawn by SDL's software renderer into a picture of the screen's
// output pixels, the arrangement fitted in it as in `screen` and the surround around it, with
// the simulated advertisements over it, and saves it as a PNG file. Needs no display; call it
// in place of the last runFrame. False when the picture cannot be made or written.
bool saveScreenshot(GameApp& game, const std::string& pngPath, const ArrangedFit& screen);

}  // namespace app
