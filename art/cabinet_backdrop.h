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
// A strip of chrome with a gold line along its top, in painter units.
void chromeBar(Painter& p, const Box& b);

}  // namespace art::backdrop
