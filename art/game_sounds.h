#pragma once
#include "platform/sdl/sdl_sound.h"

namespace art {

// Synthesizes every sound of the game into `sound` (nothing happens while it is silent).
void loadGameSounds(platform::sdl::SdlSound& sound);

}  // namespace art
