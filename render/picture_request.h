#pragma once
#include <SDL.h>

namespace render {

// A picture asked for by its id, frame and size in the arrangement's units, as a frame draws it.
struct PictureRequest {
    int picture = 0;
    int frame = 0;
    float w = 0, h = 0;
    friend bool operator==(const PictureRequest&, const PictureRequest&) = default;
};

// A picture painted into memory, ready to become a texture (the caller frees the surface).
struct PaintedPicture {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
};

// Pictures painted before they were asked for (render/paint_ahead.h paints them on a thread).
class PaintedAhead {
public:
    virtual ~PaintedAhead() = default;
    // The painting of a picture asked for at exactly this size and scale, once; false for any
    // other, which the caller paints itself.
    virtual bool take(const PictureRequest& request, float scale, PaintedPicture& out) = 0;
};

}  // namespace render
