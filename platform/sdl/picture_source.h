#pragma once
#include <SDL.h>

namespace platform::sdl {

// Where a Canvas gets its pictures: draws picture `picture`, frame `frame`, into `box`
// (layout units) with the renderer it was made for.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual void draw(int picture, int frame, const SDL_FRect& box) = 0;
};

}  // namespace platform::sdl
