#pragma once
#include "core/layout.h"

// Where the controls added to the game (autoplay, the settings, the session's facts) stand, in
// the same layout units as everything else and clear of every object of the game: on the game
// screen either side of the sign and in the strip between the small controls and the last
// number's window; in the lobby left of the panels' buttons.

namespace core::added {

using layout::Rect;

// ---- Game screen ----
inline constexpr Rect kSettings{284, 56, 66, 60};  // left of the sign
inline constexpr Rect kAuto{862, 56, 92, 60};      // right of the sign; its count of games on it
inline constexpr Rect kSessionFacts{8, 370, 264, 16};  // the time played and the session's net

// ---- Lobby ----
inline constexpr Rect kLobbySettings{150, 544, 120, 44};  // in the floor, left of HELP

}  // namespace core::added
