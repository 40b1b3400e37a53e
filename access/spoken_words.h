#pragma once
#include <string>

#include "core/history.h"
#include "core/world.h"

// The short texts assistive technology says for what happens in the game, made in one place so
// that the window's title, the page's mirror and the announcements say the same.

namespace accessibility {

// "5 hits of 10, paid 30 credits"; "No win: 2 hits of 10".
std::string gameResult(int hits, int marked, double paid);
std::string gameResult(const core::RecalledGame& game);
// "Lobby", "Game screen", or the scene's own name for any other.
std::string screenWords(const core::World& world);
// "Keno, game screen. Last game: 5 hits of 10, paid 30 credits" (no last game: "Keno, lobby").
std::string windowTitle(const core::World& world);

}  // namespace accessibility
