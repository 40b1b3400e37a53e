#pragma once
#include "core/world.h"

namespace game {

// SettleGame: the last-number markers, the pay, the statistics and their save, then the
// bonus curtain, the finish of a won game or the count of a lost one.
void settleGame(core::World& world, platform::Object& owner);

}  // namespace game
