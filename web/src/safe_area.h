#pragma once
#include "platform/sdl/layout_fit.h"

namespace web {

// The edges of the page that a notch, rounded corners or a home bar cover, as the browser
// tells the page's style (env(safe-area-inset-*)), in CSS pixels: the window's points.
// Read at the first call and again after the page is resized or the screen turns (a new full
// screen resizes it); the other calls give the insets read last.
platform::sdl::Insets safeArea();

}  // namespace web
