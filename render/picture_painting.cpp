/*
 * Widens the box by the picture's bleed on each side, paints at that size and hands back the
 * surface, which the caller frees; an unknown id returns early without one.
 */
#include "render/picture_painting.h"

#include "art/painter.h"
#include "art/paintings.h"

namespace render {

OnePainting paintOne(int picture, int frame, float w, float h, float scale, art::FontShelf& fonts) {
    const art::Bleed b = art::bleed(picture);
    art::Painter painter(w + b.left + b.right, h + b.top + b.bottom, scale, fonts);
    OnePainting out;
    out.known = art::paintPicture(painter, picture, frame);
    if (!out.known) return out;
    out.painted.surface = painter.toSurface();
    if (out.painted.surface) out.painted.opaque = painter.opaque();
    return out;
}

}  // namespace render
