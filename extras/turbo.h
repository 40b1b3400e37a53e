#pragma once
#include "core/world.h"
#include "extras/settings.h"

// Turbo: the game's frames run faster than the screen shows them. A shown frame runs some
// frames hidden first (drawn nowhere) and then the one it shows; the timings of the game stay
// what they are in frames, so every frame's record is the one it is at 1x.

namespace extras {

// The most frames one shown frame runs at Instant (a bonus with its curtains is about 3,400).
inline constexpr int kInstantMostFrames = 20000;

// T: Normal, 2x, 4x, Instant, and back to Normal.
Turbo nextTurbo(Turbo turbo);
// The turbo of the world's settings (Normal without the additions).
Turbo turboOf(const core::World& world);
// A game is under way: its draw, its free plays, its curtains.
bool gameUnderWay(const core::World& world);
// Whether one more frame runs hidden before the shown one, `hidden` having run hidden for it
// already: 1 at 2x, 3 at 4x; at Instant 3, and as many as a game under way needs to end
// (at most kInstantMostFrames in all). While the ad overlay is up every frame is shown: an
// ad is never hurried.
bool hideAnother(const core::World& world, int hidden);
// The game frames a shown frame stands for when nothing happens (how fast quiet time goes).
int framesPerShownFrame(Turbo turbo);

}  // namespace extras
