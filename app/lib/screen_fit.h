#pragma once
#include "arrange/arrangement.h"

namespace app {

// Where the arrangement shown stands on the screen, in CSS pixels (window points) from the
// screen's top-left: its space begins at left, top, `scale` CSS pixels to a unit of it. For
// the dump, which gives each object's box on the screen.
struct ScreenFit {
    arrange::Arrangement arrangement = arrange::Arrangement::cabinet();
    double left = 0, top = 0;
    double scale = 1;
};

}  // namespace app
