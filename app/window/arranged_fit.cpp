/*
 * Picks the arrangement from the safe area before scaling, then multiplies size and insets by the
 * scale, so the fit alone is in output pixels.
 */
#include "app/window/arranged_fit.h"

#include <cmath>

namespace app {

ArrangedFit fitScreen(const HeadlessScreen& screen) {
    const arrange::Arrangement a =
        arrange::Arrangement::forArea(screen.safeWidth(), screen.safeHeight());
    const double s = screen.scale;
    // Rounded to whole pixels: 375 at scale 1.5 is 562.5, which gives 563.
    const int width = static_cast<int>(std::lround(screen.width * s));
    const int height = static_cast<int>(std::lround(screen.height * s));
    const platform::sdl::Insets safe{screen.left * s, screen.top * s, screen.right * s,
                                     screen.bottom * s};
    return {a, platform::sdl::fitLayout(width, height, a.width(), a.height(), safe)};
}

}  // namespace app
