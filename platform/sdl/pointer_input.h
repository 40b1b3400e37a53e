#pragma once
#include <SDL.h>

#include <optional>

#include "platform/input.h"
#include "platform/sdl/layout_fit.h"

namespace platform::sdl {

// Turns SDL's mouse, touch and key events into the game's one pointer, its Back key (Escape)
// and its other keys (Space, Enter, the arrows, B, E, H, M, Q, R, S).
// Each physical press counts once: SDL's synthesized twins (mouse events made from touches
// and touches made from the mouse) are skipped, a press while the pointer is already down is
// ignored, and a press on the surround outside the layout does not start a touch.
// Positions are taken to the units of the space fitted (the layout, or the arrangement of it
// shown) through its fit: the mouse comes in window points, a finger as fractions of the whole
// output (the renderer has no logical size).
class PointerInput {
public:
    PointerInput(double spaceWidth, double spaceHeight) {
        fit_.box = {0, 0, static_cast<int>(spaceWidth), static_cast<int>(spaceHeight)};
        fit_.outputWidth = fit_.box.w;
        fit_.outputHeight = fit_.box.h;
        fit_.spaceWidth = spaceWidth;
        fit_.spaceHeight = spaceHeight;
    }

    // Where the space now stands (and so its size), and the output pixels of a window point.
    void place(const LayoutFit& fit, SDL_FPoint pixelsPerPoint) {
        fit_ = fit;
        density_ = pixelsPerPoint;
    }

    // The event for the logic, unstamped (frame 0), or nothing.
    std::optional<InputEvent> translate(const SDL_Event& event);
    // Ends a touch the window will not hear the end of (focus lost, minimised).
    std::optional<InputEvent> cancel();
    bool down() const { return source_ != Source::None; }

private:
    enum class Source { None, Mouse, Finger };
    bool inside(double x, double y) const {
        return x >= 0 && x < fit_.spaceWidth && y >= 0 && y < fit_.spaceHeight;
    }
    std::optional<InputEvent> press(Source source, double x, double y);
    std::optional<InputEvent> move(double x, double y);
    std::optional<InputEvent> release();
    double mouseX(int x) const { return fit_.layoutX(x * static_cast<double>(density_.x)); }
    double mouseY(int y) const { return fit_.layoutY(y * static_cast<double>(density_.y)); }
    double fingerX(float x) const {
        return fit_.layoutX(x * static_cast<double>(fit_.outputWidth));
    }
    double fingerY(float y) const {
        return fit_.layoutY(y * static_cast<double>(fit_.outputHeight));
    }

    LayoutFit fit_;
    SDL_FPoint density_{1, 1};
    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace platform::sdl
