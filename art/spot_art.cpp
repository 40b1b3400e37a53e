// The 80 spots and the crown of the last number.
//
// A spot's look tells its state by two marks that need no colour: a marked spot is a bright
// ticket cell circled in red ink, an unmarked one dark glass; a drawn number carries a ball.
// So empty is dark and plain, marked bright and circled, drawn dark with a white ball, and a
// hit bright with a red ball inside the circle, and sparkles. The last ball adds its crown.
#include <algorithm>
#include <string>

#include "art/cabinet_colours.h"
#include "art/paintings.h"
#include "core/game_state.h"

namespace art {

namespace {
constexpr double kCellRadius = 8;
constexpr double kBallRadius = 17.5;
constexpr double kInkRingRadius = 18;
constexpr double kInkRingWidth = 3.2;
// A hit's ball is a little smaller, so that cream shows between it and its ring.
constexpr double kHitBallRadius = 15;
constexpr double kHitRingRadius = 18.5;
constexpr double kHitRingWidth = 2.6;
constexpr Rgba kInk = hex(0xc8102e);  // the red ink a ticket is marked with

// The cabinet's cell is 60 x 46: fitted to a cell of another size, the rounds (ball, ring,
// number) keep to its lesser side.
double roundsScale(const Painter& p, bool fitted) {
    return fitted ? std::min(1.0, std::min(p.width(), p.height()) / 43) : 1;
}

void darkCell(Painter& p, const Box& b, double m) {
    const double r = kCellRadius * m;
    roundedFill(p, b, r, hex(0x050814));
    const Box face = b.inset(1.5);
    roundedFill(p, face, r - 1.5, vertical(face.y, hex(0x24389a), face.bottom(), hex(0x101a52)));
    gloss(p, face, r - 1.5, 0.16);
}

void brightCell(Painter& p, const Box& b, double m) {
    const double r = kCellRadius * m;
    roundedFill(p, b, r, hex(0x5a3a06));
    const Box face = b.inset(1.5);
    roundedFill(p, face, r - 1.5, vertical(face.y, hex(0xfff6dc), face.bottom(), hex(0xffc94a)));
    gloss(p, face, r - 1.5, 0.45);
}

void ball(Painter& p, double cx, double cy, Rgba light, Rgba dark, double m,
          double radius = kBallRadius) {
    const double r = radius * m;
    // A shadow below, then the ball lit from the top left.
    p.glow(
        cx - r, cy - r + 2 * m, cx + r, cy + r + 2 * m, 3 * m,
        [&](double x, double y) { return disc(x, y, cx, cy + 1.5 * m, r); },
        withAlpha(cabinet::kBlack, 0.45f));
    p.fill(
        cx - r, cy - r, cx + r, cy + r, [&](double x, double y) { return disc(x, y, cx, cy, r); },
        radial(cx - 6 * m, cy - 7 * m, r * 1.9, light, dark));
    p.fill(
        cx - 10 * m, cy - 14 * m, cx + 2 * m, cy - 6 * m,
        [&](double x, double y) { return disc(x, y, cx - 6 * m, cy - 10 * m, 3.2 * m); },
        solid(withAlpha(cabinet::kWhite, 0.7f)));
}

// A four-pointed glint in the corner of a hit.
void sparkle(Painter& p, double cx, double cy, double r) {
    const auto star = starPoints(cx, cy, r, r * 0.3, 4);
    p.fill(
        cx - r, cy - r, cx + r, cy + r, [&](double x, double y) { return polygon(x, y, star); },
        solid(hex(0xc46a00)));
}
}  // namespace

void paintSpotLook(Painter& p, int state, bool fitted) {
    const Box cell{0, 0, p.width(), p.height()};
    const double cx = cell.centreX(), cy = cell.centreY();
    const double m = roundsScale(p, fitted);
    const double ring = kInkRingRadius * m;
    switch (state) {
        case core::SpotMarked:
            brightCell(p, cell, m);
            p.fill(
                cx - ring - 3, cy - ring - 3, cx + ring + 3, cy + ring + 3,
                [&](double x, double y) {
                    return std::abs(disc(x, y, cx, cy, ring)) - kInkRingWidth * m / 2;
                },
                solid(kInk));
            break;
        case core::SpotHit: {
            // The marked cell's ink ring round the drawn number's ball: both marks at once.
            brightCell(p, cell, m);
            const double around = kHitRingRadius * m;
            p.fill(
                cx - around - 3, cy - around - 3, cx + around + 3, cy + around + 3,
                [&](double x, double y) {
                    return std::abs(disc(x, y, cx, cy, around)) - kHitRingWidth * m / 2;
                },
                solid(kInk));
            ball(p, cx, cy, hex(0xf05050), hex(0x8a0010), m, kHitBallRadius);
            sparkle(p, 7 * m, 8 * m, 6 * m);
            sparkle(p, cell.right() - 7 * m, cell.bottom() - 8 * m, 6 * m);
            break;
        }
        case core::SpotDrawn:
            darkCell(p, cell, m);
            ball(p, cx, cy, cabinet::kWhite, hex(0x9aa3bf), m);
            break;
        default:
            darkCell(p, cell, m);
            break;
    }
}

// White, to be tinted for the look it stands on.
void paintSpotNumber(Painter& p, int number, bool fitted) {
    const double m = roundsScale(p, fitted);
    const double size = fitted ? 29 * std::min({1.0, p.height() / 40, p.width() / 45}) : 29;
    p.centredText(std::to_string(number), Face::Title, size, p.width() / 2,
                  p.height() / 2 + 0.5 * m, cabinet::kWhite);
}

void paintCrown(Painter& p) {
    paintCrown(p, Box{0, kCrownRise, p.width(), p.height() - kCrownRise});
}

// A gold frame round the cell and a crown on its top edge: low and wide, most of it over the
// cell's top rim, where a spot's number and ball leave room.
void paintCrown(Painter& p, const Box& cell) {
    halo(p, cell, kCellRadius, kCrownRise, withAlpha(cabinet::kGoldLight, 0.55f));
    goldRim(p, cell, kCellRadius, 3.5);

    const double cx = cell.centreX();
    const double top = cell.y - kCrownRise + 0.5;
    const double base = cell.y + 7;  // bottom of the crown's band, inside the cell
    const std::vector<Point> crown{{cx - 13, base}, {cx - 15, top + 3}, {cx - 7, top + 7},
                                   {cx, top},       {cx + 7, top + 7},  {cx + 15, top + 3},
                                   {cx + 13, base}};
    p.glow(
        cx - 15, top, cx + 15, base, 2, [&](double x, double y) { return polygon(x, y, crown); },
        withAlpha(cabinet::kBlack, 0.8f));
    p.fill(
        cx - 16, top, cx + 16, base + 1, [&](double x, double y) { return polygon(x, y, crown); },
        gold(top, base));
    // The band and its jewels.
    p.fill(
        cx - 14, base - 3.5, cx + 14, base + 1,
        [&](double x, double y) { return roundedBox(x, y, cx - 13.5, base - 3.5, 27, 4, 1.5); },
        gold(base - 3.5, base + 1));
    for (double jx : {-7.0, 0.0, 7.0})
        p.fill(
            cx + jx - 2, base - 3.5, cx + jx + 2, base,
            [&](double x, double y) { return disc(x, y, cx + jx, base - 1.6, 1.4); },
            solid(jx == 0 ? hex(0xd0142c) : hex(0x2a7bff)));
    for (double tx : {-15.0, 0.0, 15.0}) {
        const double ty = tx == 0 ? top + 1.5 : top + 3.5;
        p.fill(
            cx + tx - 3, ty - 3, cx + tx + 3, ty + 3,
            [&](double x, double y) { return disc(x, y, cx + tx, ty, 1.9); },
            radial(cx + tx - 1, ty - 1, 3, cabinet::kWhite, cabinet::kGold));
    }
}

}  // namespace art
