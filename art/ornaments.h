#pragma once
#include <string_view>

#include "art/painter.h"

// The trim every picture of the cabinet shares: gold frames, glass displays, marquee bulbs,
// glossy plates.

namespace art {

struct Box {
    double x, y, w, h;
    Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double centreX() const { return x + w / 2; }
    double centreY() const { return y + h / 2; }
};

// Fills a rounded box with a paint.
template <class Paint>
void roundedFill(Painter& p, const Box& b, double radius, Paint&& paint, double opacity = 1) {
    p.fill(
        b.x, b.y, b.right(), b.bottom(),
        [&](double x, double y) { return roundedBox(x, y, b.x, b.y, b.w, b.h, radius); }, paint,
        opacity);
}
void roundedFill(Painter& p, const Box& b, double radius, Rgba colour);

// A polished gold rim `thickness` wide just inside the box.
void goldRim(Painter& p, const Box& b, double radius, double thickness);
// A soft light around a box.
void halo(Painter& p, const Box& b, double radius, double reach, Rgba colour);
// A dark glass display with a thin rim, as the number windows of a cabinet.
void glassDisplay(Painter& p, const Box& b, double radius);
// The shine on the upper part of a glossy plate.
void gloss(Painter& p, const Box& b, double radius, double strength = 0.38);

// One marquee bulb; unlit bulbs show their glass.
void bulb(Painter& p, double cx, double cy, double r, bool lit, Rgba colour);
// Bulbs spaced evenly round a box; `lit(i)` tells whether bulb i shines.
template <class Lit>
void bulbBorder(Painter& p, const Box& b, double spacing, double r, Rgba colour, Lit&& lit) {
    const int across = std::max(1, static_cast<int>(b.w / spacing));
    const int down = std::max(1, static_cast<int>(b.h / spacing));
    const double sx = b.w / across, sy = b.h / down;
    int i = 0;
    for (int k = 0; k < across; ++k) bulb(p, b.x + k * sx, b.y, r, lit(i++), colour);
    for (int k = 0; k < down; ++k) bulb(p, b.right(), b.y + k * sy, r, lit(i++), colour);
    for (int k = 0; k < across; ++k) bulb(p, b.right() - k * sx, b.bottom(), r, lit(i++), colour);
    for (int k = 0; k < down; ++k) bulb(p, b.x, b.bottom() - k * sy, r, lit(i++), colour);
}

// A glossy button plate in `colour`, or the flat grey of a button that cannot be pressed;
// `shine` is its gloss's strength (less under a light label drawn over it).
void buttonPlate(Painter& p, const Box& b, Rgba colour, bool enabled, double radius = 10,
                 double shine = 0.38);
// A button label in the title face: white with a dark rim, or grey when disabled.
void buttonLabel(Painter& p, std::string_view text, double size, double cx, double cy,
                 bool enabled);

// Rays of light fanning out from (cx, cy), for the casino's glamour, fading out `reach` units
// from it (three quarters of the picture's width when `reach` is below 0).
// Only the part left of `right` is painted (all of it when `right` is below 0).
void sunburst(Painter& p, double cx, double cy, int rays, Rgba colour, double right = -1,
              double reach = -1);

}  // namespace art
