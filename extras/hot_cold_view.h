#pragma once
#include <string>

#include "core/layout.h"
#include "extras/hot_cold_sheet.h"
#include "platform/canvas.h"

// How the HOT / COLD card is drawn: the last draws on the left, the whole life on the right,
// each with its ten hottest and ten coldest numbers, and below them the reminder that every
// draw is independent.

namespace extras {

// Where the card's second column (the whole life) begins, in layout units.
double hotColdSecondColumn(const core::layout::Rect& card);
// The sentence as drawn: broken into two lines at the space nearest its middle.
std::string independenceLines();

void drawHotCold(platform::Canvas& canvas, const core::layout::Rect& card,
                 const HotColdSheet& sheet);

}  // namespace extras
