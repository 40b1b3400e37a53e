#pragma once
#include "app/lib/screen_fit.h"
#include "app/lib/screen_options.h"
#include "arrange/arrangement.h"
#include "platform/sdl/layout_fit.h"

namespace app {

// The arrangement a screen shows and where its space stands on the output, in output pixels.
struct ArrangedFit {
    arrange::Arrangement arrangement;
    platform::sdl::LayoutFit fit;
};

// A headless run's screen fitted as the window fits its own: the arrangement chosen by the safe
// area's size in CSS pixels, its space fitted into the safe area of the output's pixels.
ArrangedFit fitScreen(const HeadlessScreen& screen);

// The fit in CSS pixels, `pixelsPerPoint` output pixels to one (for the dump).
inline ScreenFit inPoints(const ArrangedFit& a, double pixelsPerPoint) {
    return {a.arrangement, a.fit.box.x / pixelsPerPoint, a.fit.box.y / pixelsPerPoint,
            a.fit.scale / pixelsPerPoint};
}

}  // namespace app
