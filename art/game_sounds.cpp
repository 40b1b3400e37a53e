/*
 * Synthesizes the sounds and hands them to the mixer, either all at once or through a worker
 * thread. The worker appends finished samples to made_ under mutex_, and deliver() must be called
 * repeatedly to pass them on until done_ is set.
 */
#include "art/game_sounds.h"

#include "art/sound_synth.h"

namespace art {

void loadGameSounds(platform::sdl::SdlSound& sound) {
    if (!sound.open()) return;
    for (int id = 0; id < core::kSoundCount; ++id)
        sound.add(id, synthesize(static_cast<core::SoundId>(id), sound.rate()));
}

GameSoundMaker::~GameSoundMaker() {
    // Set before the join, so the wait lasts for one sound at most; destroying a joinable thread
    // would end the program.
    stop_ = true;
#ifndef __EMSCRIPTEN__
    if (worker_.joinable()) worker_.join();
#endif
}

void GameSoundMaker::start() {
    if (!sound_.open()) {
        done_ = true;
        return;
    }
#ifdef __EMSCRIPTEN__
    loadGameSounds(sound_);
    delivered_ = core::kSoundCount;
    done_ = true;
#else
    // In the order of need: the click and the ball tones come first in a game.
    worker_ = std::thread([this, rate = sound_.rate()] {
        for (int id = 0; id < core::kSoundCount && !stop_; ++id) {
            std::vector<float> samples = synthesize(static_cast<core::SoundId>(id), rate);
            // Locked only after the slow synthesis, so deliver() waits for no more than an append.
            const std::lock_guard<std::mutex> lock(mutex_);
            made_.emplace_back(id, std::move(samples));
        }
    });
#endif
}

void GameSoundMaker::deliver() {
    if (done_) return;
    std::vector<std::pair<int, std::vector<float>>> made;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole batch by swap keeps the mixer calls outside the lock.
        made.swap(made_);
    }
    for (const auto& [id, samples] : made) sound_.add(id, samples);
    delivered_ += static_cast<int>(made.size());
    done_ = delivered_ == core::kSoundCount;
}

}  // namespace art
