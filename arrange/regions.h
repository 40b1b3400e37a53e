#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "arrange/arrangement.h"
#include "core/added_places.h"

// What the phone arrangements are built from: the board's grid, regions placed by their screen
// box, and the layout's groups of controls.
namespace arrange::build {

namespace layout = core::layout;

// The whole layout over the whole area of `width` x `height`: what covers the game.
inline Region whole(double width, double height, double textScale) {
    return {"whole", Axis::even(0, layout::kWidth, 0, width),
            Axis::even(0, layout::kHeight, 0, height), textScale};
}

// The first region of the table called `name`, or null.
inline const Region* named(const std::vector<Region>& regions, std::string_view name) {
    for (const Region& r : regions)
        if (r.name == name) return &r;
    return nullptr;
}

// A region showing the layout box `from` evenly in the screen box `to`.
inline Region even(std::string_view name, const Rect& from, const Rect& to, double textScale) {
    return {name, Axis::even(from.x, from.x + from.w, to.x, to.x + to.w),
            Axis::even(from.y, from.y + from.h, to.y, to.y + to.h), textScale};
}

// The sizes of the board on the screen: each spot, the gaps between them, the strip between
// the two halves and the frame's margin.
struct BoardSizes {
    double spotWidth, spotHeight, columnGap, rowGap, strip, margin;
    double width() const { return 2 * margin + 10 * spotWidth + 9 * columnGap; }
    double height() const { return 2 * margin + 8 * spotHeight + 6 * rowGap + strip; }
};

// The board (its frame, its 80 spots and the strip between its halves) at `left`, `top`: each
// spot exactly spotWidth x spotHeight, whatever the layout's proportions.
inline Region board(const BoardSizes& b, double left, double top, double textScale) {
    constexpr double kFrameLeft = 276, kFrameTop = 122, kFrameRight = 937, kFrameBottom = 562;
    std::vector<Axis::Stop> xs{{kFrameLeft, left}};
    for (int c = 0; c < 10; ++c) {
        const double at = left + b.margin + c * (b.spotWidth + b.columnGap);
        const double from = layout::kSpotLeft + c * layout::kSpotPitch;
        xs.push_back({from, at});
        xs.push_back({from + layout::kSpotWidth, at + b.spotWidth});
    }
    xs.push_back({kFrameRight, left + b.width()});
    std::vector<Axis::Stop> ys{{kFrameTop, top}};
    double at = top + b.margin;
    for (int r = 0; r < 8; ++r) {
        const double from = layout::kSpotRowY[static_cast<std::size_t>(r)];
        ys.push_back({from, at});
        ys.push_back({from + layout::kSpotHeight, at + b.spotHeight});
        at += b.spotHeight + (r == 3 ? b.strip : b.rowGap);
    }
    ys.push_back({kFrameBottom, top + b.height()});
    Region out{"board", Axis(xs), Axis(ys), textScale};
    out.oneLine = true;
    return out;
}

// The layout's groups, as the regions take them (each a little larger than what it holds, so
// that glows and rims stay with it).
inline constexpr Rect kHint{0, 0, 280, 118};
inline constexpr Rect kPaytable{8, 118, 264, 196};
inline constexpr Rect kGameControls{3, 313, 278, 56};  // quick pick, erase, speed
inline constexpr Rect kLastNumber{6, 386, 268, 64};
inline constexpr Rect kMarked{10, 458, 260, 48};
inline constexpr Rect kHit{10, 506, 260, 48};
inline constexpr Rect kBanner{320, 0, 320, 50};
inline constexpr Rect kPanelOpeners{648, 0, 312, 52};  // help, recall, statistics
inline constexpr Rect kSign{356, 48, 501, 74};
inline constexpr Rect kBar{0, 566, 960, 72};  // the whole bottom bar
// The added controls and the session's facts (core/added_places.h), each with its margin.
inline constexpr Rect kSettingsGroup{282, 54, 70, 64};
inline constexpr Rect kAutoGroup{860, 54, 96, 64};
inline constexpr Rect kSessionStrip{6, 369, 268, 17};
inline constexpr Rect kBarFigures{0, 566, 524, 72};    // denomination, bet, paid, credit
inline constexpr Rect kBarButtons{524, 566, 436, 72};  // bet one, bet max, start, home

// A strip of the bottom bar (its boxes stand from 572 to 632) in `to`: the boxes take all of
// its height but a unit above and below, the frame's rims none.
inline Region controls(std::string_view name, const Rect& from, double boxTop, double boxBottom,
                       const Rect& to, double textScale);
inline Region bar(std::string_view name, const Rect& from, const Rect& to, double textScale) {
    return controls(name, from, layout::kBetBox.y, layout::kBetBox.y + layout::kBetBox.h, to,
                    textScale);
}

// A group of controls whose boxes stand from `boxTop` to `boxBottom` of it, in `to`: the boxes
// take all of its height but a unit above and below.
inline Region controls(std::string_view name, const Rect& from, double boxTop, double boxBottom,
                       const Rect& to, double textScale) {
    return {name, Axis::even(from.x, from.x + from.w, to.x, to.x + to.w),
            Axis({{from.y, to.y},
                  {boxTop, to.y + 1},
                  {boxBottom, to.y + to.h - 1},
                  {from.y + from.h, to.y + to.h}}),
            textScale};
}
inline Region gameControls(std::string_view name, const Rect& from, const Rect& to,
                           double textScale) {
    return controls(name, from, layout::kQuickPick.y, layout::kQuickPick.y + layout::kQuickPick.h,
                    to, textScale);
}
inline Region panelOpeners(std::string_view name, const Rect& from, const Rect& to,
                           double textScale) {
    return controls(name, from, layout::kGamePanelOpenY,
                    layout::kGamePanelOpenY + layout::kPanelOpenHeight, to, textScale);
}

// An added control (settings, autoplay) in `to`: its box takes all of the height but a unit
// above and below.
inline Region addedControl(std::string_view name, const Rect& from, const Rect& to,
                           double textScale) {
    return controls(name, from, core::added::kSettings.y,
                    core::added::kSettings.y + core::added::kSettings.h, to, textScale);
}

// The three controls of a group one by one, for a column too narrow for them side by side.
inline Rect third(const Rect& group, int i) {
    return {group.x + group.w * i / 3, group.y, group.w / 3, group.h};
}

// Screen boxes one below the other from `top`, each `heights[i]` tall, `gap` apart.
template <std::size_t N>
std::array<Rect, N> stack(double left, double width, double top, double gap,
                          const std::array<double, N>& heights) {
    std::array<Rect, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = {left, top, width, heights[i]};
        top += heights[i] + gap;
    }
    return out;
}

}  // namespace arrange::build
