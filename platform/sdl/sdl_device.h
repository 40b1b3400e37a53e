#pragma once
#include <SDL.h>

#include "platform/device.h"

namespace platform::sdl {

// The window as the game's device. The display width it reports is the layout's width: the
// simulated banner is placed and drawn in layout units, so centring it by that width centres
// it on the screen at any window size.
class SdlDevice final : public Device {
public:
    SdlDevice(SDL_Window* window, int layoutWidth) : window_(window), width_(layoutWidth) {}
    int displayWidth() override { return width_; }
    void minimise() override {
        if (window_) SDL_MinimizeWindow(window_);
    }
    void quit() override { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    SDL_Window* window_;
    int width_;
    bool quit_ = false;
};

}  // namespace platform::sdl
