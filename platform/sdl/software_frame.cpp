/*
 * Pairs an in-memory SDL surface with a renderer that draws straight into it, so what was drawn
 * can be saved as a PNG.
 */
#include "platform/sdl/software_frame.h"

#include <SDL_image.h>

#include <stdexcept>

namespace platform::sdl {

SoftwareFrame::SoftwareFrame(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run when a constructor throws, so the surface is freed here;
        // freeing a null one does nothing.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SoftwareFrame::~SoftwareFrame() {
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

bool SoftwareFrame::savePng(const std::string& path) const {
    return IMG_SavePNG(surface_, path.c_str()) == 0;
}

}  // namespace platform::sdl
