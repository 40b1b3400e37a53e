/*
 * Lays out the card from a finished sheet, without counting or ranking anything itself.
 * drawHotCold places the title, two columns and the closing sentence; drawColumn writes a column's
 * heading and, if there are draws, has drawList set the hot and cold lists side by side. All
 * positions are offsets from the card's corner, so the whole picture moves with the card.
 */
#include "extras/hot_cold_view.h"

#include "core/palette.h"
#include "screens/panel.h"

namespace extras {

namespace {

namespace palette = core::palette;
using core::layout::Rect;
using platform::Align;
using platform::FontSize;

constexpr double kMargin = 28;
constexpr double kSecondColumn = 452;  // from the card's left edge
constexpr double kColumnGap = 12;      // before the second column, kept by neither
constexpr double kListWidth = 208;     // the hot list, then the cold list beside it
constexpr double kCountRight = 90;     // from a list's left edge
// Right edge of the expected counts, from a list's left edge. It must stay under kListWidth: 184
// of 208 leaves 24 units before the cold list.
constexpr double kExpectedRight = 184;
constexpr double kRowHeight = 26;
constexpr double kLineHeight = 21;
constexpr platform::Color kHotInk = palette::kOrange;
constexpr platform::Color kColdInk = palette::kBlue;
constexpr platform::Color kExpectedInk{150, 190, 255};

void drawList(platform::Canvas& canvas, const char* title, platform::Color ink,
              const std::vector<RankedNumber>& list, const std::string& expected, double x,
              double y) {
    canvas.text(title, x, y, ink, Align::Left, FontSize::Medium);
    y += 28;
    canvas.text("DRAWN", x + kCountRight, y, screens::kPanelDimInk, Align::Right, FontSize::Small);
    canvas.text("EXPECTED", x + kExpectedRight, y, screens::kPanelDimInk, Align::Right,
                FontSize::Small);
    y += 22;
    for (const RankedNumber& r : list) {
        canvas.text(std::to_string(r.number), x, y, ink, Align::Left, FontSize::Medium);
        canvas.text(r.countText, x + kCountRight, y + 2, palette::kWhite, Align::Right,
                    FontSize::Small);
        canvas.text(expected, x + kExpectedRight, y + 2, kExpectedInk, Align::Right,
                    FontSize::Small);
        y += kRowHeight;
    }
}

void drawColumn(platform::Canvas& canvas, const HotColdColumn& column, double x, double y) {
    canvas.text(column.title, x, y, palette::kYellow, Align::Left, FontSize::Medium);
    canvas.text(column.drawsText, x, y + 28, screens::kPanelDimInk, Align::Left, FontSize::Small);
    if (column.hot.empty()) return;
    drawList(canvas, "HOT", kHotInk, column.hot, column.expectedText, x, y + 58);
    drawList(canvas, "COLD", kColdInk, column.cold, column.expectedText, x + kListWidth, y + 58);
}

}  // namespace

double hotColdSecondColumn(const Rect& card) {
    return card.x + kSecondColumn - kColumnGap;
}

std::string independenceLines() {
    std::string text = kIndependence;
    const std::size_t middle = text.size() / 2;
    std::size_t at = text.rfind(' ', middle);
    const std::size_t after = text.find(' ', middle);
    // Takes the later space only when it is strictly nearer, so a tie goes to the earlier one. The
    // present sentence has 93 characters and its middle at 46, with spaces at 44 and 50: the break
    // replaces the one at 44, after "came". A text without spaces stays on one line.
    if (at == std::string::npos || (after != std::string::npos && after - middle < middle - at))
        at = after;
    if (at != std::string::npos) text[at] = '\n';
    return text;
}

void drawHotCold(platform::Canvas& canvas, const Rect& card, const HotColdSheet& sheet) {
    canvas.text("HOT AND COLD NUMBERS", card.centreX(), card.y + 12, palette::kWhite, Align::Center,
                FontSize::Large);
    const double top = card.y + 56;
    drawColumn(canvas, sheet.recent, card.x + kMargin, top);
    drawColumn(canvas, sheet.life, card.x + kSecondColumn, top);
    // The sentence starts 62 units above the card's bottom. Ten rows end 424 units below its top
    // (56 + 58 + 28 + 22 + 260), so they stay apart while the card is at least 486 high.
    canvas.text(independenceLines(), card.x + kMargin, card.y + card.h - 2 * kLineHeight - 20,
                palette::kWhite, Align::Left, FontSize::Small);
}

}  // namespace extras
