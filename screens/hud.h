#pragma once
#include <string>

#include "core/world.h"
#include "platform/canvas.h"

namespace screens {

// The denomination as the bottom bar shows it: below a dollar the cents and "¢" ("25¢"),
// then "$1", "$2", "$5", "$10", "$25"; nothing for any other value.
std::string denominationLabel(double denom);

// All the text of the game screen, every frame, in this order: HUD labels, denomination
// label, bonus hint, HUD values, instruction line, paytable column, last-number label and
// free-play counters; under them two pictures that only dress the screen: the last number in
// its marker's frame, and the free-play title while the last curtain closes. It only reads.
void drawGameScreenText(const core::World& world, platform::Canvas& canvas);

}  // namespace screens
