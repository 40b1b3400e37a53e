#pragma once
#include <SDL.h>

namespace platform::sdl {

// Edges of the output that the layout keeps clear of (a notch, rounded corners, a home bar).
struct Insets {
    double left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Insets&, const Insets&) = default;
};

// Where a space of units (the layout, or an arrangement of it) stands on the output: scaled to
// fit inside the safe area and centred there, in whole output pixels. The rest of the output
// is the surround, which only the background covers. Without insets the 960 x 640 layout is
// exactly where SDL's logical size letterboxes it.
struct LayoutFit {
    float scale = 1;  // output pixels per unit of the space
    SDL_Rect box{};   // the output pixels the space covers
    int outputWidth = 0;
    int outputHeight = 0;
    double spaceWidth = 0;  // the space fitted, in its units
    double spaceHeight = 0;

    double layoutX(double pixelX) const { return (pixelX - box.x) / scale; }
    double layoutY(double pixelY) const { return (pixelY - box.y) / scale; }
    // The layout covers the whole output: there is no surround.
    bool whole() const {
        return box.x == 0 && box.y == 0 && box.w == outputWidth && box.h == outputHeight;
    }
    friend bool operator==(const LayoutFit& a, const LayoutFit& b) {
        return a.scale == b.scale && SDL_RectEquals(&a.box, &b.box) &&
               a.outputWidth == b.outputWidth && a.outputHeight == b.outputHeight &&
               a.spaceWidth == b.spaceWidth && a.spaceHeight == b.spaceHeight;
    }
};

// The fit of a space of `layoutWidth` x `layoutHeight` units on an output of `width` x
// `height` pixels, `safe` (in output pixels) kept clear.
LayoutFit fitLayout(int width, int height, double layoutWidth, double layoutHeight,
                    const Insets& safe = {});

}  // namespace platform::sdl
