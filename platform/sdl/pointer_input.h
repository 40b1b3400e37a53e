#pragma once
#include <SDL.h>

#include <optional>

#include "platform/input.h"

namespace platform::sdl {

// Turns SDL's mouse, touch and key events into the game's one pointer and its Back key.
// Each physical press counts once: SDL's synthesized twins (mouse events made from touches
// and touches made from the mouse) are skipped, a press while the pointer is already down is
// ignored, and a press on the letterbox bars outside the layout does not start a touch.
class PointerInput {
public:
    PointerInput(double layoutWidth, double layoutHeight)
        : width_(layoutWidth), height_(layoutHeight) {}

    // The event for the logic, unstamped (frame 0), or nothing.
    std::optional<InputEvent> translate(const SDL_Event& event);
    // Ends a touch the window will not hear the end of (focus lost, minimised).
    std::optional<InputEvent> cancel();
    bool down() const { return source_ != Source::None; }

private:
    enum class Source { None, Mouse, Finger };
    bool inside(double x, double y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    std::optional<InputEvent> press(Source source, double x, double y);
    std::optional<InputEvent> move(double x, double y);
    std::optional<InputEvent> release();

    double width_;
    double height_;
    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace platform::sdl
