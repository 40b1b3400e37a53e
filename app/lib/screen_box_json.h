#pragma once
#include <string>

#include "app/lib/screen_fit.h"
#include "arrange/arrangement.h"

namespace app {

// A box in the arrangement's units as JSON {x, y, w, h} in CSS pixels from the screen's
// top-left, to a thousandth of a pixel: the renderer's scale is a float, whose last digits say
// nothing.
std::string screenBoxJson(const ScreenFit& screen, const arrange::Rect& box);

}  // namespace app
