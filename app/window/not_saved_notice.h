#pragma once
#include "platform/canvas.h"

namespace app {

// Drawn by the window over each frame while another game holds the data folder: small, where no
// control stands (the lobby's top right corner; on the game screen, right of the sign), and no
// object of the game, so it takes no press.
void drawNotSavedNotice(platform::Canvas& canvas, bool gameScreen);

}  // namespace app
