#pragma once
#include "arrange/arrangement.h"

namespace app {

// A screen as a phone's browser gives it: its size and the insets of its safe area, in CSS
// pixels. The layout's own size unless told.
struct ScreenArea {
    double width = 960, height = 640;
    double left = 0, top = 0, right = 0, bottom = 0;  // the safe area's insets
    double safeWidth() const { return width - left - right; }
    double safeHeight() const { return height - top - bottom; }
};

// Where the arrangement shown stands on the screen, in CSS pixels (window points) from the
// screen's top-left: its space begins at left, top, `scale` CSS pixels to a unit of it. For
// the dump, which gives each object's box on the screen.
struct ScreenFit {
    arrange::Arrangement arrangement = arrange::Arrangement::cabinet();
    double left = 0, top = 0;
    double scale = 1;
};

}  // namespace app
