#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/sound.h"

namespace platform::sdl {

// Sound effects through SDL2_mixer, made from samples given at start. Without an audio
// device it stays silent: playing then does nothing.
class SdlSound final : public Sound {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool open() const { return open_; }
    // The device's sample rate (a usual one while silent), to synthesize for.
    int rate() const { return rate_; }
    // Mono samples from -1 to 1 at rate(), converted to the device's format and kept.
    void add(int sound, const std::vector<float>& samples);
    bool has(int sound) const { return chunks_.count(sound) != 0; }
    void play(int sound) override;
    void setVolume(int percent) override;

private:
    struct Loaded {
        std::vector<Uint8> data;  // the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    bool open_ = false;
    int rate_ = 44100;
    Uint16 format_ = AUDIO_S16SYS;
    int channels_ = 2;
    std::map<int, Loaded> chunks_;
};

}  // namespace platform::sdl
