#include "art/game_sounds.h"

#include "art/sound_synth.h"

namespace art {

void loadGameSounds(platform::sdl::SdlSound& sound) {
    if (!sound.open()) return;
    for (int id = 0; id < core::kSoundCount; ++id)
        sound.add(id, synthesize(static_cast<core::SoundId>(id), sound.rate()));
}

}  // namespace art
