// The two screens' backgrounds: the lobby's marquee and the game cabinet, with every panel,
// display window and frame at the places of the layout, so the text and buttons drawn over
// them land in their boxes.
#include "art/cabinet_backdrop.h"
#include "art/cabinet_colours.h"
#include "art/paintings.h"
#include "core/layout.h"

namespace art {

namespace layout = core::layout;

void backdrop::glow(Painter& p, Point origin, double glowY, double right) {
    const double cx = layout::kWidth / 2 - origin.x;
    const double cy = glowY - origin.y;
    const double reach = layout::kWidth * 0.75;
    p.fill(
        0, 0, right < 0 ? p.width() : right, p.height(), [](double, double) { return -1.0; },
        radial(cx, cy, reach, hex(0x243a9c), cabinet::kNight));
    sunburst(p, cx, cy, 28, withAlpha(hex(0x6f8cff), 0.07f), right, reach);
}

void backdrop::chromeBar(Painter& p, const Box& b) {
    p.fill(
        b.x, b.y, b.right(), b.bottom(), [](double, double) { return -1.0; },
        vertical(b.y, hex(0x3a4060), b.bottom(), hex(0x0d1024)));
    p.fill(
        b.x, b.y, b.right(), b.y + 3, [&](double, double y) { return y - (b.y + 3); },
        gold(b.y, b.y + 3));
}

namespace {

using backdrop::chromeBar;

Box box(const layout::Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// Symmetric about the centre line: painted on the left (the costliest fill of a screen) and
// mirrored. Call it first, on an empty painter of the layout's size.
void cabinetBackdrop(Painter& p, double glowY) {
    backdrop::glow(p, {0, 0}, glowY, p.width() / 2);
    p.mirrorLeftHalf();
}

// A marquee sign: gold frame, red glass, chasing bulbs, the word in polished gold.
void marquee(Painter& p, const Box& b, std::string_view word, double size) {
    halo(p, b, 16, 10, withAlpha(hex(0xffb347), 0.35f));
    roundedFill(p, b, 16, hex(0x2b0508));
    goldRim(p, b, 16, 5);
    const Box glass = b.inset(7);
    roundedFill(p, glass, 11,
                radial(glass.centreX(), glass.y, glass.w * 0.7, hex(0xa3142a), hex(0x3a040c)));
    bulbBorder(p, b.inset(12), 22, 3.2, hex(0xffd27a), [](int i) { return i % 2 == 0; });
    const double top =
        b.centreY() - p.ascent(Face::Title, size) + p.capHeight(Face::Title, size) / 2;
    p.outlinedText(word, Face::Title, size, b.centreX(), top + 3, TextAlign::Centre,
                   withAlpha(cabinet::kBlack, 0.7f), withAlpha(cabinet::kBlack, 0.5f), 3);
    p.outlinedText(word, Face::Title, size, b.centreX(), top, TextAlign::Centre,
                   cabinet::kGoldLight, hex(0x4a2600), 2.5);
    p.text(word, Face::Title, size, b.centreX(), top, TextAlign::Centre,
           gold(top + size * 0.15, top + size * 0.95));
}

void star(Painter& p, double cx, double cy, double r) {
    const auto points = starPoints(cx, cy, r, r * 0.45, 5);
    p.glow(
        cx - r, cy - r, cx + r, cy + r, 6,
        [&](double x, double y) { return polygon(x, y, points); },
        withAlpha(cabinet::kGoldLight, 0.4f));
    p.fill(
        cx - r, cy - r, cx + r, cy + r, [&](double x, double y) { return polygon(x, y, points); },
        gold(cy - r, cy + r));
}

}  // namespace

void paintLobbyBackground(Painter& p) {
    cabinetBackdrop(p, backdrop::kLobbyGlowY);
    const Box sign{260, 12, 440, 130};
    marquee(p, sign, "KENO", 112);
    star(p, 210, 78, 26);
    star(p, 750, 78, 26);

    // The ticker's display window.
    glassDisplay(p, {110, 232, 740, 40}, 8);
    p.centredText("CHOOSE YOUR DENOMINATION", Face::Title, 17, p.width() / 2, 285,
                  withAlpha(cabinet::kGoldLight, 0.9f));

    // The stage of the play button and the floor the corner buttons stand on.
    const layout::Rect play = layout::kPlay;
    p.glow(
        play.x, play.y, play.x + play.w, play.y + play.h, 60,
        [&](double x, double y) { return roundedBox(x, y, play.x, play.y, play.w, play.h, 20); },
        withAlpha(hex(0x3cff8a), 0.16f));
    roundedFill(p, {play.x, play.y, play.w, play.h}, 20, withAlpha(hex(0x3cff8a), 0.16f));
    chromeBar(p, {0, backdrop::kLobbyFloorY, p.width(), p.height() - backdrop::kLobbyFloorY});
    p.centredText("PLAY MONEY ONLY", Face::Title, 18, p.width() / 2, 600,
                  withAlpha(hex(0x9fb0e8), 0.8f));
}

void paintGameBackground(Painter& p) {
    cabinetBackdrop(p, backdrop::kGameGlowY);

    // The bonus hint's plaque, where the free-play title stands during the bonus.
    const Box hint{4, 3, 272, 112};
    roundedFill(p, hint, 12, vertical(hint.y, hex(0x5c0a16), hint.bottom(), hex(0x2a0309)));
    goldRim(p, hint, 12, 3);

    // The paytable column.
    const Box table{10, 120, 260, 192};
    glassDisplay(p, table, 10);
    goldRim(p, table, 10, 2);
    p.fill(
        table.x + 10, 146, table.right() - 10, 148,
        [&](double, double y) { return std::abs(y - 147) - 0.8; },
        solid(withAlpha(cabinet::kGold, 0.7f)));

    // The shelf under quick pick, erase and speed, and the last-number window.
    roundedFill(p, {3, 313, 278, 56}, 10, withAlpha(cabinet::kBlack, 0.35f));
    glassDisplay(p, box(layout::kLastNumberWindow), 10);

    // MARKED and HIT.
    for (const layout::Rect& r : {layout::kMarkedBox, layout::kHitBox}) {
        glassDisplay(p, box(r), 8);
        goldRim(p, box(r), 8, 1.5);
    }

    // The board: a gold frame round deep blue glass, the message strip between its halves.
    const Box board{276, 122, 661, 440};
    halo(p, board, 14, 8, withAlpha(hex(0x6f8cff), 0.35f));
    roundedFill(p, board, 14, vertical(board.y, hex(0x0b154a), board.bottom(), hex(0x060b2a)));
    goldRim(p, board, 14, 4);
    const layout::Rect lastUpper = layout::spot(40);
    const layout::Rect firstLower = layout::spot(41);
    const Box strip{board.x + 6, lastUpper.y + lastUpper.h + 2, board.w - 12,
                    firstLower.y - lastUpper.y - lastUpper.h - 4};
    roundedFill(p, strip, 6, vertical(strip.y, hex(0x02030a), strip.bottom(), hex(0x0a0f26)));
    for (double y : {strip.y, strip.bottom()})
        p.fill(
            strip.x, y - 1, strip.right(), y + 1,
            [&](double, double py) { return std::abs(py - y) - 0.6; },
            solid(withAlpha(cabinet::kGold, 0.8f)));

    // The sign above the board, below the banner's strip.
    marquee(p, {board.x + 90, 54, board.w - 180, 62}, "KENO", 54);

    // The bottom bar and its display windows.
    chromeBar(p, box(layout::kBottomBar));
    for (const layout::Rect& r :
         {layout::kDenomLabel, layout::kBetBox, layout::kPaidBox, layout::kCreditBox}) {
        glassDisplay(p, box(r), 7);
    }
}

}  // namespace art
