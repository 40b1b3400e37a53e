#pragma once
#include <SDL.h>

#include <string>

namespace platform::sdl {

struct WindowOptions {
    std::string title;
    int layoutWidth = 960;
    int layoutHeight = 640;
    bool fullscreen = false;
    bool vsync = true;
};

// A resizable window whose renderer shows the layout letterboxed at any size, drawing at the
// screen's own pixel density.
class Window {
public:
    explicit Window(const WindowOptions& options);  // throws std::runtime_error
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }

    // Output pixels per layout unit; re-read after every resize.
    float outputScale() const;
    void toggleFullscreen();
    // Minimised or hidden: nothing to draw, and no reason to run the loop.
    bool concealed() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform::sdl
