#pragma once
#include <vector>

#include "arrange/arrangement.h"

namespace arrange {

// The moves the layout sees for a finger that goes straight from `from` to `to` on the screen
// (screen units) while the layout's pointer is at `last` (layout units): the straight path is
// cut where it crosses from one region into another, or from one piece of a region's axes into
// the next, and each piece is a move. Where the finger leaves a region, the pointer goes out
// of the layout by a way that crosses no spot, and round its edge to where the finger comes in
// again, so the layout sees the spots the finger crossed on the screen and no other. Empty
// when the pointer stays where it is.
std::vector<Point> layoutMoves(const Arrangement& arrangement, Screen screen, Point last,
                               Point from, Point to, Placement placement,
                               std::span<const Region> card = {});

}  // namespace arrange
