#pragma once
#include <SDL.h>

#include <string>

namespace platform::sdl {

// SDL and the font rasteriser, started for the life of the object. Subsystems SDL cannot start (no
// display, no sound card) are left out rather than failing the whole session.
class SdlSession {
public:
    explicit SdlSession(Uint32 subsystems);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool has(Uint32 subsystem) const { return (SDL_WasInit(subsystem) & subsystem) != 0; }
    bool textReady() const { return fonts_; }

private:
    bool fonts_ = false;
};

// The last SDL error as text, for messages of our own.
std::string lastError();

}  // namespace platform::sdl
