// The screens' backdrops beyond the layout's edges: the glow and its rays go on outwards, the
// chrome floor runs on to the screen's sides, and under the layout's bottom edge the floor's
// base fades into the night. Painted with the same functions as the backgrounds, at the same
// layout coordinates, so the surround meets each background without a seam.
#include <algorithm>
#include <cmath>

#include "art/cabinet_backdrop.h"
#include "art/cabinet_colours.h"
#include "art/paintings.h"
#include "core/layout.h"

namespace art {

namespace layout = core::layout;
using core::Picture;

namespace {

// Under the layout the chrome goes on down as the cabinet's lower panel: its colour darkening
// into the night over kBaseDepth units, with a speaker grille of small holes in staggered
// rows, centred on the layout's centre line.
constexpr double kBaseDepth = 120;
constexpr double kHoleSpacing = 9;
constexpr double kHoleRadius = 1.7;
constexpr double kFirstHoleRow = 10;  // units under the layout's bottom edge

void grille(Painter& p, Point origin, double top, double centre) {
    // The painter's left edge is `origin.x` of the area.
    const int firstColumn = static_cast<int>(std::floor((origin.x - centre) / kHoleSpacing)) - 1;
    const int columns = static_cast<int>(p.width() / kHoleSpacing) + 3;
    for (int row = 0;; ++row) {
        const double cy = top + kFirstHoleRow + row * kHoleSpacing * 0.866;
        if (cy - kHoleRadius > p.height()) break;
        const double fade = std::clamp(1 - (cy - top) / kBaseDepth, 0.25, 1.0);
        for (int k = 0; k < columns; ++k) {
            const double cx =
                centre - origin.x + (firstColumn + k + (row % 2 ? 0.5 : 0)) * kHoleSpacing;
            p.fill(
                cx - kHoleRadius, cy - kHoleRadius, cx + kHoleRadius, cy + kHoleRadius,
                [&](double x, double y) { return disc(x, y, cx, cy, kHoleRadius); },
                solid(withAlpha(cabinet::kBlack, static_cast<float>(0.55 * fade))));
            // The light catches the lower lip of each hole.
            p.fill(
                cx - kHoleRadius, cy, cx + kHoleRadius, cy + kHoleRadius + 0.6,
                [&](double x, double y) {
                    return std::max(disc(x, y, cx, cy + 0.6, kHoleRadius),
                                    -disc(x, y, cx, cy, kHoleRadius));
                },
                solid(withAlpha(hex(0x6f7bb0), static_cast<float>(0.35 * fade))));
        }
    }
}

void floorFrom(Painter& p, Point origin, double floorY, Area area) {
    backdrop::chromeBar(p, {0, floorY - origin.y, p.width(), area.height - floorY});
    const double base = area.height - origin.y;
    if (base >= p.height()) return;
    p.fill(
        0, base, p.width(), p.height(), [](double, double) { return -1.0; },
        vertical(base, hex(0x0d1024), base + kBaseDepth, cabinet::kNight));
    grille(p, origin, base, area.width / 2);
}

}  // namespace

bool hasSurround(int picture) {
    return picture == core::pictureId(Picture::LobbyBackground) ||
           picture == core::pictureId(Picture::GameBackground);
}

bool paintSurround(Painter& p, int picture, Point origin, Area area) {
    const bool lobby = picture == core::pictureId(Picture::LobbyBackground);
    if (!lobby && picture != core::pictureId(Picture::GameBackground)) return false;
    const backdrop::Stage s = backdrop::stage(lobby, area.width, area.height);
    backdrop::glowOf(p, s, origin);
    floorFrom(p, origin, s.floorY, area);
    return true;
}

}  // namespace art
