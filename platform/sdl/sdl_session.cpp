#include "platform/sdl/sdl_session.h"

#include <SDL_ttf.h>

namespace platform::sdl {

SdlSession::SdlSession(Uint32 subsystems) {
    SDL_Init(0);
    for (Uint32 bit = 1; bit != 0 && bit <= subsystems; bit <<= 1)
        if (subsystems & bit) SDL_InitSubSystem(bit);
    ttf_ = TTF_Init() == 0;
}

SdlSession::~SdlSession() {
    if (ttf_) TTF_Quit();
    SDL_Quit();
}

std::string lastError() {
    return SDL_GetError();
}

}  // namespace platform::sdl
