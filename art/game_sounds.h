#pragma once
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl/sdl_sound.h"

namespace art {

// Synthesizes every sound of the game into `sound` at once (nothing happens while it is
// silent).
void loadGameSounds(platform::sdl::SdlSound& sound);

// The game's sounds synthesized on a worker thread while the game goes on. The samples are
// pure computation; deliver(), on the thread that plays the sounds, hands the ones made so far
// to the mixer. A sound asked for before it is delivered is not played. Where there are no
// threads (the browser build) start() synthesizes them all before it returns.
class GameSoundMaker {
public:
    explicit GameSoundMaker(platform::sdl::SdlSound& sound) : sound_(sound) {}
    ~GameSoundMaker();  // stops after the sound being made
    GameSoundMaker(const GameSoundMaker&) = delete;
    GameSoundMaker& operator=(const GameSoundMaker&) = delete;

    void start();
    void deliver();
    // Every sound delivered (or none to make: the sound is silent).
    bool done() const { return done_; }

private:
    platform::sdl::SdlSound& sound_;
    std::mutex mutex_;
    std::vector<std::pair<int, std::vector<float>>> made_;  // made, not yet delivered
    std::atomic<bool> stop_{false};
    int delivered_ = 0;
    bool done_ = false;
#ifndef __EMSCRIPTEN__
    std::thread worker_;
#endif
};

}  // namespace art
