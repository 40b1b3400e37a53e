#pragma once
#include "art/ornaments.h"
#include "art/painter.h"

// The backdrop both screens stand on, in layout units: midnight blue glowing round a point of
// the centre line with rays fanning out from it, and a chrome floor along the bottom. Each
// screen's background paints it inside the layout, and the surround paints the same beyond
// the layout's edges, so the two meet without a seam.

namespace art::backdrop {

inline constexpr double kLobbyGlowY = 120;
inline constexpr double kGameGlowY = 330;
inline constexpr double kLobbyFloorY = 528;

// The glow and its rays round (480, glowY) of the layout, on a painter whose top-left corner
// is `origin` in the layout; only the part left of `right` (painter units) when it is not
// below 0.
void glow(Painter& p, Point origin, double glowY, double right = -1);
// Where a screen's backdrop stands in an area of `width` x `height` units of the arrangement
// chosen for it (the cabinet's: the layout): the glow's centre and reach, and the top of the
// chrome floor, in the area's units.
struct Stage {
    double glowX, glowY, reach, floorY;
};
Stage stage(bool lobby, double width, double height);
// The glow and its rays of `s` on a painter whose top-left corner is `origin` of the area.
void glowOf(Painter& p, const Stage& s, Point origin, double right = -1);

// A strip of chrome with a gold line along its top, in painter units.
void chromeBar(Painter& p, const Box& b);

}  // namespace art::backdrop
