#pragma once
#include <SDL.h>

#include <string>

#include "platform/sdl/layout_fit.h"

namespace platform::sdl {

struct WindowOptions {
    std::string title;
    int layoutWidth = 960;
    int layoutHeight = 640;
    bool fullscreen = false;
    bool vsync = true;
};

// A resizable window of any size and shape: the layout is fitted into it (inside the safe area)
// and the rest of the output is left to the surround, all drawn at the screen's own pixel
// density. Between frames the renderer covers the whole output at one unit a pixel, so SDL
// passes touches on as fractions of the whole output, unclamped (see PointerInput).
class Window {
public:
    // The size in points a window of these options opens at: the display's in full screen,
    // else the layout's unless the screen is smaller.
    static SDL_Point openingSize(const WindowOptions& options);
    explicit Window(const WindowOptions& options);  // throws std::runtime_error
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }

    // Where the layout stands on the output now; changes with every resize.
    LayoutFit fit() const { return fit(layoutWidth_, layoutHeight_); }
    // Where a space of that many units (an arrangement of the layout) stands on the output now.
    LayoutFit fit(double spaceWidth, double spaceHeight) const;
    // The safe area's width and height in window points: what an arrangement is chosen by.
    SDL_FPoint safeSize() const;
    // Output pixels per layout unit.
    float outputScale() const { return fit().scale; }
    // Output pixels per window point (mouse positions come in points), across and down.
    SDL_FPoint pixelsPerPoint() const;
    // The edges the layout keeps clear of, in window points (a page's CSS pixels).
    void setSafeArea(const Insets& points) { safe_ = points; }
    // Drawing in layout units inside the layout's box; then in output pixels over the whole
    // output again, as between frames.
    void drawInLayout(const LayoutFit& fit);
    void drawAnywhere();
    void toggleFullscreen();
    // Minimised or hidden: nothing to draw, and no reason to run the loop.
    bool concealed() const;

private:
    int layoutWidth_;
    int layoutHeight_;
    Insets safe_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform::sdl
