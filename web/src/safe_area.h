#pragma once
#include "platform/sdl/layout_fit.h"

namespace web {

// The edges of the page that a notch, rounded corners or a home bar cover, as the browser
// tells the page's style (env(safe-area-inset-*)), in CSS pixels: the window's points.
// Read afresh on each call, so a turn of the phone or a new full screen is followed at once.
platform::sdl::Insets safeArea();

}  // namespace web
