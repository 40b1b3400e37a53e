#pragma once
#include <vector>

#include "render/paint_ahead.h"

namespace app {

// The pictures the lobby's first frame draws in the cabinet, in every look the record can give
// them (a denomination chosen or not, the sound on or off), at their sizes in layout units:
// what the window paints ahead while it opens.
std::vector<render::PictureRequest> lobbyPictures();

}  // namespace app
