#pragma once

namespace platform {

// Sound effects played by id (an id of the game's sound list). Playing never blocks.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(int sound) = 0;
};

}  // namespace platform
