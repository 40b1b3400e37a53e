#pragma once
#include "core/world.h"

// The free-play bonus: twelve automatic plays on the triggering game's spots and bet, at
// double pay, whose total is credited after the twelfth. The steps run in the order below,
// each scheduled by the one before it (or by a curtain).

namespace game {

void beginBonus(core::World& world, platform::Object& owner);
void settleBonusPlay(core::World& world, platform::Object& owner);
void endBonusPlay(core::World& world, platform::Object& owner);
void finishBonus(core::World& world);

}  // namespace game
