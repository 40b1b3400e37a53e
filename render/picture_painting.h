#pragma once
#include "art/fonts.h"
#include "render/picture_request.h"

namespace render {

// Paints `picture` in `frame` for a box of w x h units (and what it reaches out of it) at
// `scale` pixels a unit: the one way the game's pictures are painted, in the picture book
// or ahead of it. `known` is false for an id the art does not paint (no surface then).
struct OnePainting {
    PaintedPicture painted;
    bool known = false;
};
OnePainting paintOne(int picture, int frame, float w, float h, float scale, art::FontShelf& fonts);

}  // namespace render
