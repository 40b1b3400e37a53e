#pragma once
#include "app/lib/save_notice.h"
#include "platform/canvas.h"

namespace app {

// Drawn by the window over each frame while the game is not wholly saved, saying why: small,
// where no control stands (the lobby's top right corner; on the game screen, right of the
// sign), and no object of the game, so it takes no press. Nothing for SaveNotice::None.
void drawNotSavedNotice(platform::Canvas& canvas, SaveNotice notice, bool gameScreen);

}  // namespace app
