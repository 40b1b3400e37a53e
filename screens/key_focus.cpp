/*
 * Holds one spot number as the keyboard's place, moves it over the grid and draws a ring round
 * that spot's cell.
 */
#include "screens/key_focus.h"

#include <algorithm>

#include "core/layout.h"
#include "core/pictures.h"

namespace screens {

namespace {
constexpr int kColumns = 10;
constexpr int kRows = core::kSpots / kColumns;
constexpr int kDepth = 25;  // over the spots and their markers, under the win plate and doors
}  // namespace

void FxKeyFocus::onCreate() {
    Effect::onCreate();
    // Set after the base's onCreate, so this depth is the one that stands.
    depth = kDepth;
}

void FxKeyFocus::move(int columns, int rows) {
    // Spots count from 1, columns and rows from 0. Clamping each apart prevents wrapping: right
    // from spot 10 stays on 10 instead of reaching 11.
    const int column = std::clamp((spot_ - 1) % kColumns + columns, 0, kColumns - 1);
    const int row = std::clamp((spot_ - 1) / kColumns + rows, 0, kRows - 1);
    spot_ = row * kColumns + column + 1;
}

void FxKeyFocus::onDraw(platform::Canvas& canvas) {
    const core::layout::Rect box = core::layout::spot(spot_);
    const double reach = core::kFocusRingReach;
    // Twice the reach in size keeps the ring centred on the cell.
    canvas.sprite(core::pictureId(core::Picture::FxFocusRing), 0, box.x - reach, box.y - reach,
                  box.w + 2 * reach, box.h + 2 * reach);
}

}  // namespace screens
