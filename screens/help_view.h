#pragma once
#include "core/layout.h"
#include "platform/canvas.h"
#include "screens/help_sheet.h"

// How the help screen is drawn inside its card: how to play on the left, the figures of the
// chosen spot count under it, and on the right the spot-count selector over the paytable
// with the odds of every hit count.

namespace screens {

// The selector plate of `spots` (3 to 10).
core::layout::Rect helpSelectorPlate(const core::layout::Rect& card, int spots);
// The spot count whose plate holds the point, or 0.
int helpSelectorAt(const core::layout::Rect& card, double x, double y);

// Where the card's second column (the selector and the paytable) begins, in layout units.
double helpSecondColumn(const core::layout::Rect& card);

void drawHelp(platform::Canvas& canvas, const core::layout::Rect& card, const HelpSheet& sheet);

}  // namespace screens
