// The keyboard's focus on the board: a bright ring round the spot with a dark edge on both
// sides, so it reads on a blue spot, a gold marked one and a white drawn ball alike, and by
// its shape as well as its colour.
#include <cmath>

#include "art/cabinet_colours.h"
#include "art/paintings.h"
#include "core/pictures.h"

namespace art {

void paintFocusRing(Painter& p) {
    const Box spot = Box{0, 0, p.width(), p.height()}.inset(core::kFocusRingReach);
    constexpr double kGap = 2.8;  // between the spot's edge and the ring's middle
    constexpr double kRadius = 10;
    const auto ring = [&](double x, double y) {
        return std::abs(roundedBox(x, y, spot.x - kGap, spot.y - kGap, spot.w + 2 * kGap,
                                   spot.h + 2 * kGap, kRadius));
    };
    p.fill(
        0, 0, p.width(), p.height(), [&](double x, double y) { return ring(x, y) - 3.0; },
        solid(withAlpha(cabinet::kBlack, 0.85f)));
    p.fill(
        0, 0, p.width(), p.height(), [&](double x, double y) { return ring(x, y) - 1.9; },
        solid(hex(0x7df9ff)));
}

}  // namespace art
