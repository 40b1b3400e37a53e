#pragma once
#include <string>

#include "core/game_state.h"
#include "platform/canvas.h"

namespace screens {

inline constexpr int kTickerLines = 8;

struct TickerLine {
    std::string text;
    platform::Color color;
};

// Line 1 to 8 of the lobby's statistics ticker, from the lifetime statistics.
TickerLine tickerLine(const core::GameState& s, int line);

}  // namespace screens
