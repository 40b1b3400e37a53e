#pragma once
#include <algorithm>
#include <vector>

#include "core/layout.h"

// The ring of bulbs round a KENO sign, shared by the cosmetic layer, which lights them, and
// the art, which paints them lit.

namespace core {

struct BulbPoint {
    double x, y;
};

// Bulbs round `ring` at about `spacing` apart: along the top, down the right, back along
// the bottom and up the left, the same spacing as the sign painted on the background, so a
// bulb lit by the chase lands on a bulb of the picture.
inline std::vector<BulbPoint> bulbRing(const core::layout::Rect& b, double spacing) {
    const int across = std::max(1, static_cast<int>(b.w / spacing));
    const int down = std::max(1, static_cast<int>(b.h / spacing));
    const double sx = b.w / across, sy = b.h / down;
    std::vector<BulbPoint> out;
    for (int k = 0; k < across; ++k) out.push_back({b.x + k * sx, b.y});
    for (int k = 0; k < down; ++k) out.push_back({b.x + b.w, b.y + k * sy});
    for (int k = 0; k < across; ++k) out.push_back({b.x + b.w - k * sx, b.y + b.h});
    for (int k = 0; k < down; ++k) out.push_back({b.x, b.y + b.h - k * sy});
    return out;
}

inline constexpr double kSignBulbSpacing = 22;
inline constexpr double kBulbGlow = 8;  // a lit bulb's light reaches this far round it
inline constexpr int kChaseGap = 4;     // every fourth bulb shines, moving on one bulb a step

// The frames of the lit ring (core::Picture::FxBulbRing): 0 to 3 the chase's steps, 4 and 5
// every bulb lit, every other one white-hot, as a win flashes them.
inline constexpr int kChaseFrames = kChaseGap;
inline constexpr int kFlashFrame = kChaseGap;

// How bright bulb `i` of the ring is in `frame`: 0 dark, 1 warm, 2 white-hot.
inline int bulbLight(std::size_t i, int frame) {
    if (frame >= kFlashFrame) return static_cast<int>(i % 2) == frame - kFlashFrame ? 2 : 1;
    const std::size_t phase = (i + kChaseGap - static_cast<std::size_t>(frame)) % kChaseGap;
    return phase == 0 ? 2 : phase == 1 ? 1 : 0;
}

}  // namespace core
