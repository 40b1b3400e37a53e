/*
 * Owns the window and its renderer, and converts between window points, output pixels and the
 * units of the space being drawn. The fit is computed from the current output size and the safe
 * insets, then handed to drawInLayout(), after which drawing uses the space's units.
 * drawAnywhere() goes back to plain pixels over the whole output. The fit is not stored here, so
 * it has to be computed again after a resize.
 */
#include "platform/sdl/window.h"

#include <algorithm>
#include <stdexcept>

namespace platform::sdl {

namespace {
// A window of the layout's own size unless the screen is smaller.
constexpr double kMostOfUsableArea = 0.95;

// Shrinks the size to the first display, keeping its shape and never enlarging it. For 1000 by 800
// on a usable 1000 by 600 the factors are 0.95 and 0.7125; the smaller wins, giving about 712 by
// 570. If the display can't be queried the size is left as it is.
void fitToDisplay(int& w, int& h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const double fit =
        std::min({1.0, kMostOfUsableArea * usable.w / w, kMostOfUsableArea * usable.h / h});
    w = static_cast<int>(w * fit);
    h = static_cast<int>(h * fit);
}
}  // namespace

// Needs only the options and the display, not an open window. When the desktop mode can't be read,
// fullscreen falls back to the windowed size.
SDL_Point Window::openingSize(const WindowOptions& options) {
    SDL_DisplayMode mode;
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
    int w = options.layoutWidth;
    int h = options.layoutHeight;
    fitToDisplay(w, h);
    return {w, h};
}

Window::Window(const WindowOptions& options)
    : layoutWidth_(options.layoutWidth), layoutHeight_(options.layoutHeight) {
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
    // Without an accelerated renderer, whichever one SDL can offer is accepted.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, vsync);
    if (!renderer_) {
        // The destructor does not run when the constructor throws, so the window is released here.
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

SDL_FPoint Window::pixelsPerPoint() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // A size of zero would divide by zero or give a useless density, so one pixel a point is
    // assumed.
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return {1, 1};
    return {static_cast<float>(pw) / static_cast<float>(w),
            static_cast<float>(ph) / static_cast<float>(h)};
}

SDL_FPoint Window::safeSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const double across = static_cast<double>(w) - safe_.left - safe_.right;
    const double down = static_cast<double>(h) - safe_.top - safe_.bottom;
    // Insets larger than the window would leave a negative size, hence the floor of one point.
    return {static_cast<float>(std::max(1.0, across)), static_cast<float>(std::max(1.0, down))};
}

LayoutFit Window::fit(double spaceWidth, double spaceHeight) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_FPoint density = pixelsPerPoint();
    // The insets are kept in points while the fit works in output pixels: 20 points at a density
    // of 2 become 40.
    const Insets safe{safe_.left * density.x, safe_.top * density.y, safe_.right * density.x,
                      safe_.bottom * density.y};
    return fitLayout(std::max(1, w), std::max(1, h), spaceWidth, spaceHeight, safe);
}

void Window::drawInLayout(const LayoutFit& fit) {
    // The viewport is given in the scale of the moment: set it in pixels, then scale.
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, &fit.box);
    SDL_RenderSetScale(renderer_, fit.scale, fit.scale);
}

void Window::drawAnywhere() {
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
}

void Window::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::concealed() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

}  // namespace platform::sdl
