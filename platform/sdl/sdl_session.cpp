/*
 * Starts subsystems one at a time, so one failure does not stop the rest, and closes fonts before
 * SDL.
 */
#include "platform/sdl/sdl_session.h"

#include "platform/sdl/font_face.h"

namespace platform::sdl {

SdlSession::SdlSession(Uint32 subsystems) {
    SDL_Init(0);
    // Shifting past the top bit gives 0, which ends the loop.
    for (Uint32 bit = 1; bit != 0 && bit <= subsystems; bit <<= 1)
        if (subsystems & bit) SDL_InitSubSystem(bit);
    fonts_ = startFonts();
}

SdlSession::~SdlSession() {
    if (fonts_) stopFonts();
    SDL_Quit();
}

std::string lastError() {
    return SDL_GetError();
}

}  // namespace platform::sdl
