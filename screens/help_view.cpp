/*
 * Draws the help card in two columns from a HelpSheet whose figures are already text, and tells
 * which spot-count plate lies under a point. Everything is placed relative to the card's
 * rectangle, so the card can move without changes here. drawHelp() and helpSelectorAt() both take
 * the plates from helpSelectorPlate(), which keeps what is drawn and what can be pressed in the
 * same place. Nothing is stored between calls.
 */
#include "screens/help_view.h"

#include "core/palette.h"
#include "core/pictures.h"
#include "game/paytable.h"
#include "screens/panel.h"

namespace screens {
namespace {

namespace palette = core::palette;
using core::layout::Rect;
using platform::Align;
using platform::FontSize;

constexpr double kMargin = 28;
constexpr double kRightColumn = 372;  // from the card's left edge
constexpr double kPlateWidth = 52;
constexpr double kPlateGap = 5;
constexpr double kPlateHeight = 36;
// Ten spots give the longest table, 0 to 10 hits. Its rows start 118 below the card's top and 11 x
// 23 brings them to 371, just short of kKeysTop at 378; a taller row would run into the keys.
constexpr double kRowHeight = 23;  // the eleven rows end above the keys
constexpr double kLineHeight = 20;

constexpr double kColumnGap = 10;  // before the right column, kept by neither
// Paragraphs of lines, each line short enough for the column; a small gap between them.
constexpr const char* kHowToPlay[] = {
    "Bet 1 to 10 credits: BET ONE, BET MAX.",
    "Mark 3 to 10 numbers, or QUICK PICK.",
    "START draws 20 of 80 balls: a marked",
    "number drawn is a hit; the table pays.",
    "",
    "FREE PLAY BONUS: when the last ball",
    "hits a marked number in a winning",
    "game, 12 free plays follow on the same",
    "numbers and bet, at double pay.",
    "",
    "Credits are play money: no real-money",
    "value, never bought or cashed out.",
    "The odds never change or adapt: each",
    "draw is 20 of 80, independent and",
    "uniform; every game returns the same.",
};
constexpr double kParagraphGap = 6;
// The keyboard's keys, under the paytable in the second column.
constexpr const char* kKeys[] = {
    "Keys: Space START (PLAY in the lobby), B bet one, M bet max,",
    "Q quick pick, E erase, S speed, A autoplay, T turbo,",
    "O hot and cold, G settings, H help, R recall, Escape back;",
    "arrows: the board; Tab, Shift+Tab: every control; Enter presses.",
};
constexpr double kKeysTop = 378;  // from the card's top, under the eleventh row
constexpr double kKeysLineHeight = 19;

int plate() {
    return core::pictureId(core::Picture::PanelButton);
}
// Frames of the plate's picture, passed as the sprite's frame number.
enum PlateFrame { Normal = 0, Lit = 1 };

}  // namespace

Rect helpSelectorPlate(const Rect& card, int spots) {
    // Plates are counted from the fewest spots: with 3 as the fewest, 5 spots has index 2 and
    // starts 372 + 2 x 57 = 486 from the card's left edge.
    const int index = spots - game::kFewestSpots;
    return {card.x + kRightColumn + index * (kPlateWidth + kPlateGap), card.y + 56, kPlateWidth,
            kPlateHeight};
}

int helpSelectorAt(const Rect& card, double x, double y) {
    for (int spots = game::kFewestSpots; spots <= game::kMostSpots; ++spots) {
        const Rect r = helpSelectorPlate(card, spots);
        if (r.contains(x, y)) return spots;
    }
    // Reached for a point in a gap between plates or off the row; 0 cannot be mistaken for a
    // plate, as the smallest count is 3.
    return 0;
}

void drawHelp(platform::Canvas& canvas, const Rect& card, const HelpSheet& sheet) {
    canvas.text("HELP AND PAYTABLE", card.centreX(), card.y + 12, palette::kWhite, Align::Center,
                FontSize::Large);

    // How to play, then what the chosen spot count gives.
    const double left = card.x + kMargin;
    // One running y carries the whole left column, so a line added to kHowToPlay pushes the spot
    // count's figures down by kLineHeight.
    double y = card.y + 56;
    canvas.text("HOW TO PLAY", left, y, palette::kYellow, Align::Left, FontSize::Medium);
    y += 30;
    for (const char* line : kHowToPlay) {
        // An entry without characters draws nothing and adds only the paragraph gap instead of a
        // full line.
        if (*line == '\0') {
            y += kParagraphGap;
            continue;
        }
        canvas.text(line, left, y, palette::kWhite, Align::Left, FontSize::Small);
        y += kLineHeight;
    }
    y += 10;
    canvas.text(std::to_string(sheet.spots) + " SPOTS", left, y, palette::kYellow, Align::Left,
                FontSize::Medium);
    y += 28;
    const std::string lines[] = {
        "A game wins " + sheet.hitFrequency,
        "The bonus starts " + sheet.bonusChance,
        "Pays back " + sheet.totalReturn + " of what is bet:",
        sheet.baseReturn + " in games,",
        sheet.freePlayReturn + " in free plays.",
    };
    for (const std::string& line : lines) {
        canvas.text(line, left, y, palette::kWhite, Align::Left, FontSize::Small);
        y += kLineHeight;
    }

    // The selector.
    for (int spots = game::kFewestSpots; spots <= game::kMostSpots; ++spots) {
        const Rect r = helpSelectorPlate(card, spots);
        const bool chosen = spots == sheet.spots;
        canvas.sprite(plate(), chosen ? Lit : Normal, r.x, r.y, r.w, r.h);
        canvas.text(std::to_string(spots), r.centreX(), r.y + 6,
                    chosen ? palette::kBlack : palette::kWhite, Align::Center, FontSize::Medium);
    }
    const double right = card.x + kRightColumn;
    // The odds are aligned to the card's right margin, while the other columns keep fixed
    // distances from the second column's left edge; a wider card moves only the odds.
    const double end = card.x + card.w - kMargin;

    // The paytable of the chosen spot count with the odds.
    const double hitsX = right + 40;
    const double paysX = right + 140;
    const double betX = right + 270;
    // The plates end at 56 + 36 = 92 below the card's top, so the headings start 6 units under
    // them.
    double rowY = card.y + 98;
    canvas.text("HITS", hitsX, rowY, palette::kYellow, Align::Right, FontSize::Small);
    canvas.text("PAYS", paysX, rowY, palette::kYellow, Align::Right, FontSize::Small);
    // The heading and the cells below use the same test, so without a bet the column stays blank
    // and the others keep their places.
    if (sheet.bet > 0)
        canvas.text("AT BET " + std::to_string(sheet.bet), betX, rowY, palette::kYellow,
                    Align::Right, FontSize::Small);
    canvas.text("ODDS", end, rowY, palette::kYellow, Align::Right, FontSize::Small);
    rowY += 20;
    // The sheet lists its rows from 0 hits upward; walking it backwards puts the most hits at the
    // top.
    for (auto it = sheet.rows.rbegin(); it != sheet.rows.rend(); ++it) {
        const platform::Color ink = it->wins ? palette::kWhite : kPanelDimInk;
        canvas.text(std::to_string(it->hits), hitsX, rowY, ink, Align::Right, FontSize::Medium);
        canvas.text(it->pays, paysX, rowY, it->wins ? palette::kGreen : kPanelDimInk, Align::Right,
                    FontSize::Medium);
        if (sheet.bet > 0) canvas.text(it->atBet, betX, rowY, ink, Align::Right, FontSize::Medium);
        canvas.text(it->odds, end, rowY, ink, Align::Right, FontSize::Medium);
        rowY += kRowHeight;
    }
    double keysY = card.y + kKeysTop;
    for (const char* line : kKeys) {
        canvas.text(line, right, keysY, palette::kWhite, Align::Left, FontSize::Small);
        keysY += kKeysLineHeight;
    }
    // Two short lines, left of CLOSE.
    canvas.text("Pays are credits per credit bet;\nfree plays pay double.", right,
                card.y + card.h - 52, kPanelDimInk, Align::Left, FontSize::Small);
}

double helpSecondColumn(const Rect& card) {
    // 362 from the card's left edge, 10 before the plates and the paytable start at 372.
    return card.x + kRightColumn - kColumnGap;
}

}  // namespace screens
