#pragma once
#include "core/world.h"

// The keyboard. Each key presses the place of its button, through the same path as a touch
// there (so the rules and everything over the button judge it as they judge a finger):
//   lobby        Space PLAY
//   game screen  Space START, B BET ONE, M BET MAX, Q QUICK PICK, E ERASE, S SPEED;
//                the arrows move the focus over the board, Enter presses the focused spot
//   both         H HELP and R RECALL (their opening buttons); while a panel is open the
//                arrows and Enter are the panel's, and no other key reaches the screen;
//                Tab and Shift+Tab move the key focus over every control (access/focus.h),
//                which takes them, and Enter, before this handler
// Escape is the Back key, an event of its own. Keys come through the input journal as touches
// do, so a session played with keys replays exactly.

namespace screens {

// Listens to the keys on every screen from now on.
void listenToKeys(core::World& world);

}  // namespace screens
