/*
 * Draws the statistics card from a finished sheet, text on the left and a bar chart on the right.
 * drawStats takes one scale end from chartTop and passes it to chartLength for the grid lines and
 * both bars of each row, so lengths compare across the whole chart. Nothing is kept between calls.
 * The second column's start and the HOT / COLD box depend on the card alone, so callers can ask
 * for them without drawing.
 */
#include "screens/stats_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/palette.h"
#include "core/pictures.h"
#include "screens/panel.h"

namespace screens {
namespace {

namespace palette = core::palette;
using core::layout::Rect;
using platform::Align;
using platform::FontSize;

constexpr platform::Color kExpectedInk{150, 190, 255};
constexpr double kMargin = 28;
constexpr double kLineHeight = 22;
constexpr double kChartColumn = 432;  // from the card's left edge
constexpr double kBarsFrom = 56;      // from the chart column
constexpr double kBarsLength = 176;
constexpr double kExpectedWidth = 100;  // the expected counts' column, at the card's right
constexpr double kButtonGap = 12;
constexpr double kHotColdWidth = 150;  // wider than CLOSE, for its label
constexpr double kChartRow = 34;       // the chart and its legend end above CLOSE
constexpr double kLargestTop = 1e15;

// Frame numbers of the PanelBar picture, unscoped so that they pass to sprite() as plain integers.
enum BarFrame { Counted = 0, Expected = 1, GridLine = 2 };

int bar() {
    return core::pictureId(core::Picture::PanelBar);
}

// 1, 10, 100, 1,000, 10k ... 1M ...
std::string scaleLabel(double power) {
    // 1000 stays "1,000", 10000 becomes "10k" and 1e6 "1M"; above that only the figure before the
    // M grows, so 1e9 is "1,000M".
    if (power < 1e4) return countText(power);
    if (power < 1e6) return countText(power / 1e3) + "k";
    return countText(power / 1e6) + "M";
}

void lines(platform::Canvas& canvas, const std::vector<StatLine>& list, double left, double right,
           double y) {
    for (const StatLine& line : list) {
        canvas.text(line.label, left, y, kPanelDimInk, Align::Left, FontSize::Small);
        canvas.text(line.value, right, y, line.color, Align::Right, FontSize::Small);
        y += kLineHeight;
    }
}

}  // namespace

// For a largest figure of 788 the end climbs 10, 100, 1000 and stops; exactly 1000 gives 1000 too.
// Infinite and NaN figures are passed over, and the climb ends at kLargestTop however large the
// counts are.
double chartTop(const StatsSheet& sheet) {
    double most = 0;
    for (const CatchBar& b : sheet.catches)
        for (double v : {b.games, b.expected})
            if (std::isfinite(v)) most = std::max(most, v);
    double top = 10;
    while (top < most && top < kLargestTop) top *= 10;
    return top;
}

// The negated test makes NaN, like 0 and negative counts, no bar, and the min keeps a count beyond
// the top inside the chart. With top 1000 and length 176, a count of 9 reaches about 59 and 99
// about 117.
double chartLength(double count, double top, double length) {
    if (!(count > 0)) return 0;
    return std::min(length, length * std::log10(1 + count) / std::log10(1 + top));
}

void drawStats(platform::Canvas& canvas, const Rect& card, const StatsSheet& sheet, bool hotCold) {
    canvas.text("STATISTICS", card.centreX(), card.y + 12, palette::kWhite, Align::Center,
                FontSize::Large);

    const double left = card.x + kMargin;
    const double leftEnd = card.x + kChartColumn - 40;
    double y = card.y + 56;
    lines(canvas, sheet.summary, left, leftEnd, y);
    // lines() moves only its own copy of y, so the summary's height is added here.
    y += kLineHeight * static_cast<double>(sheet.summary.size()) + 8;
    canvas.text("NET BY SPOTS MARKED", left, y, palette::kYellow, Align::Left, FontSize::Medium);
    lines(canvas, sheet.bySpots, left, leftEnd, y + 30);

    // The catches of 10-spot games: each row's two figures side by side on its line, in the
    // inks of their bars.
    const double column = card.x + kChartColumn;
    const double end = card.x + card.w - kMargin;
    canvas.text("HITS IN 10-SPOT GAMES", column, card.y + 56, palette::kYellow, Align::Left,
                FontSize::Medium);
    canvas.text(sheet.tenSpotGames, column, card.y + 84, kPanelDimInk, Align::Left,
                FontSize::Small);
    const double barsX = column + kBarsFrom;
    const double chartY = card.y + 120;
    const double chartHeight = kChartRow * static_cast<double>(sheet.catches.size());
    const double top = chartTop(sheet);
    // The grid goes through the same scale as the bars: for a top of 1000 it has four lines, the
    // one for 1 about 18 units in and the last at the full 176.
    for (double power = 1; power <= top; power *= 10) {
        const double x = barsX + chartLength(power, top, kBarsLength);
        canvas.sprite(bar(), GridLine, x, chartY - 4, 1, chartHeight + 4);
        canvas.text(scaleLabel(power), x, chartY + chartHeight + 2, kPanelDimInk, Align::Center,
                    FontSize::Small);
    }
    double rowY = chartY;
    for (const CatchBar& b : sheet.catches) {
        canvas.text(b.label, barsX - 10, rowY + 6, palette::kWhite, Align::Right, FontSize::Medium);
        const double counted = chartLength(b.games, top, kBarsLength);
        const double expected = chartLength(b.expected, top, kBarsLength);
        // In a row of 34 units the counted bar covers 3 to 19 and the expected one 21 to 31, so
        // the two never overlap.
        if (counted > 0) canvas.sprite(bar(), Counted, barsX, rowY + 3, counted, 16);
        if (expected > 0) canvas.sprite(bar(), Expected, barsX, rowY + 21, expected, 10);
        canvas.text(b.gamesText, end - kExpectedWidth, rowY + 8, palette::kWhite, Align::Right,
                    FontSize::Small);
        canvas.text(b.expectedText, end, rowY + 8, kExpectedInk, Align::Right, FontSize::Small);
        rowY += kChartRow;
    }
    canvas.text("GAMES", end - kExpectedWidth, chartY - 18, palette::kWhite, Align::Right,
                FontSize::Small);
    canvas.text("EXPECTED", end, chartY - 18, kExpectedInk, Align::Right, FontSize::Small);

    // The gap leaves room for the scale's labels under the chart. Eight rows put the legend 420
    // units below the card's top.
    const double legendY = chartY + chartHeight + 28;
    canvas.sprite(bar(), Counted, column, legendY + 3, 24, 12);
    canvas.text("your games", column + 30, legendY, palette::kWhite, Align::Left, FontSize::Small);
    canvas.sprite(bar(), Expected, column + 130, legendY + 3, 24, 12);
    canvas.text("expected by the odds", column + 160, legendY, kExpectedInk, Align::Left,
                FontSize::Small);
    if (hotCold) drawPanelButton(canvas, statsHotColdBox(card), "HOT / COLD");
}

// Measured leftwards from CLOSE. The button is drawn and its presses are tested with this one box,
// so the two can't drift apart.
Rect statsHotColdBox(const Rect& card) {
    const Rect close = panelCloseBox(card);
    return {close.x - kButtonGap - kHotColdWidth, close.y, kHotColdWidth, close.h};
}

double statsSecondColumn(const Rect& card) {
    return card.x + kChartColumn - 12;
}

}  // namespace screens
