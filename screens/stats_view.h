#pragma once
#include "core/layout.h"
#include "platform/canvas.h"
#include "screens/stats_sheet.h"

// How the statistics screen is drawn inside its card: the lifetime figures and the net of
// each spot count on the left, the chart of 10-spot catches on the right.

namespace screens {

// Where a count stands along a bar of `length` units whose end is `top`: on a logarithmic
// scale of 1 + count, so 0 is no bar and the rare catches stay visible beside the common.
double chartLength(double count, double top, double length);
// The chart's end: the smallest power of ten at or above every count and expectation (10 at
// least).
double chartTop(const StatsSheet& sheet);

// Where the card's second column (the chart of catches) begins, in layout units.
double statsSecondColumn(const core::layout::Rect& card);

// `hotCold`: the HOT / COLD button stands left of CLOSE.
void drawStats(platform::Canvas& canvas, const core::layout::Rect& card, const StatsSheet& sheet,
               bool hotCold = false);
// Where the button that opens the hot and cold numbers stands on the card.
core::layout::Rect statsHotColdBox(const core::layout::Rect& card);

}  // namespace screens
