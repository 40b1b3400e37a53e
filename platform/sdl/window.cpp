#include "platform/sdl/window.h"

#include <algorithm>
#include <stdexcept>

namespace platform::sdl {

namespace {
// A window of the layout's own size unless the screen is smaller.
constexpr double kMostOfUsableArea = 0.95;

void fitToDisplay(int& w, int& h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const double fit =
        std::min({1.0, kMostOfUsableArea * usable.w / w, kMostOfUsableArea * usable.h / h});
    w = static_cast<int>(w * fit);
    h = static_cast<int>(h * fit);
}
}  // namespace

Window::Window(const WindowOptions& options) {
    // Smooth scaling for the rare texture drawn at another size than it was made for.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    int w = options.layoutWidth;
    int h = options.layoutHeight;
    fitToDisplay(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, options.layoutWidth / 4, options.layoutHeight / 4);

    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, vsync);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    SDL_RenderSetLogicalSize(renderer_, options.layoutWidth, options.layoutHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

float Window::outputScale() const {
    float sx = 1;
    float sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return std::max(0.01f, std::min(sx, sy));
}

void Window::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::concealed() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

}  // namespace platform::sdl
