#pragma once

namespace platform {

// Sound effects played by id (an id of the game's sound list). Playing never blocks.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(int sound) = 0;
    // The loudness of what plays from now on, in percent of the sounds' own; a sound that
    // cannot be made quieter ignores it.
    virtual void setVolume(int /*percent*/) {}
};

}  // namespace platform
