#pragma once
#include <array>

#include "core/layout.h"
#include "platform/canvas.h"
#include "screens/recall_sheet.h"

// How the game recall is drawn inside its card: the ticket on the left, the game screen's
// board made smaller on the right with the balls' order under it, and the controls along the
// card's bottom: OLDER and NEWER under the ticket, the free-play arrows under the board.

namespace screens {

enum class RecallControl { Older, Newer, PreviousPlay, NextPlay };
inline constexpr int kRecallControls = 4;

core::layout::Rect recallControlBox(const core::layout::Rect& card, RecallControl control);

// The sheet inside the card, with each control usable or not (by RecallControl).
// Where the card's second column (the recalled board and its controls) begins, in layout units.
double recallSecondColumn(const core::layout::Rect& card);

void drawRecall(platform::Canvas& canvas, const core::layout::Rect& card, const RecallSheet& sheet,
                const std::array<bool, kRecallControls>& enabled);

}  // namespace screens
