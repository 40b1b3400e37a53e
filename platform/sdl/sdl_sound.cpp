/*
 * Plays short effects through the mixer from samples converted once, when they are added. The
 * constructor opens the device and records the format it really has; adding converts to that
 * format and playing only looks up the result. If opening fails, nothing can be added, so later
 * plays find no chunk and do nothing.
 */
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform::sdl {

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz
constexpr int kMixChannels = 16;     // a settlement starts several sounds at once
}  // namespace

SdlSound::SdlSound() {
    if ((SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO) == 0 &&
        SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) return;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may differ from what was asked for, and the conversion in add() relies on the
    // real values.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        Mix_CloseAudio();
        return;
    }
    open_ = true;
    rate_ = frequency;
    format_ = format;
    channels_ = channels;
    Mix_AllocateChannels(kMixChannels);
}

SdlSound::~SdlSound() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [id, loaded] : chunks_) Mix_FreeChunk(loaded.chunk);
    Mix_CloseAudio();
}

void SdlSound::add(int sound, const std::vector<float>& samples) {
    if (!open_ || samples.empty()) return;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, rate_, format_, static_cast<Uint8>(channels_),
                          rate_) < 0)
        return;
    Loaded loaded;
    const int bytes = static_cast<int>(samples.size() * sizeof(float));
    // The conversion works in place and may need more room midway than the input or the result
    // takes.
    loaded.data.resize(static_cast<std::size_t>(bytes) * std::max(1, cvt.len_mult));
    std::memcpy(loaded.data.data(), samples.data(), static_cast<std::size_t>(bytes));
    cvt.buf = loaded.data.data();
    cvt.len = bytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return;
    loaded.data.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : bytes));
    loaded.chunk = Mix_QuickLoad_RAW(loaded.data.data(), static_cast<Uint32>(loaded.data.size()));
    if (!loaded.chunk) return;
    // The old sound goes only once the new one is ready, so a failed conversion leaves it
    // playable.
    auto old = chunks_.find(sound);
    if (old != chunks_.end()) {
        Mix_FreeChunk(old->second.chunk);
        chunks_.erase(old);
    }
    // Moving the vector keeps its buffer, so the chunk's pointer into it stays valid.
    chunks_.emplace(sound, std::move(loaded));
}

void SdlSound::play(int sound) {
    auto found = chunks_.find(sound);
    if (found == chunks_.end()) return;
    Mix_PlayChannel(-1, found->second.chunk, 0);
}

void SdlSound::setVolume(int percent) {
    if (!open_) return;
    // Multiplying first keeps the integer division from losing the percentage: 50 gives 128 * 50 /
    // 100 = 64.
    Mix_Volume(-1, MIX_MAX_VOLUME * std::clamp(percent, 0, 100) / 100);
}

}  // namespace platform::sdl
