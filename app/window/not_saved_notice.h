#pragma once
#include "platform/canvas.h"

namespace app {

// Drawn by the window over each frame while another game holds the data folder: small, in the
// top right corner where no control stands, and no object of the game, so it takes no press.
void drawNotSavedNotice(platform::Canvas& canvas);

}  // namespace app
