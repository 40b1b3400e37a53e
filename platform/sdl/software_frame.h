#pragma once
#include <SDL.h>

#include <string>

namespace platform::sdl {

// A picture in memory with SDL's software renderer drawing into it: frames made with no
// display at all, the same bytes on every run.
class SoftwareFrame {
public:
    SoftwareFrame(int width, int height);  // throws std::runtime_error
    ~SoftwareFrame();
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    bool savePng(const std::string& path) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform::sdl
