// The buttons of both screens: glossy plates with their labels, each with the flat grey look
// of a button that would refuse a press; the denomination chips; the sound, play and exit
// buttons of the lobby; the home button, the CREDIT box toggle and the overlay's continue.
#include <array>
#include <string>

#include "art/cabinet_colours.h"
#include "art/paintings.h"
#include "core/denominations.h"

namespace art {

using core::Picture;

namespace {
// This value of `frame` means disabled for the plates of kPlates only; any other frame draws them
// enabled, and SpeedPick reads its frame as a setting.
constexpr int kDisabled = 1;

// Both lines must point to a string, since paintPlayButton reads line2[0] to choose the layout: a
// label of one line needs "" there, not a null pointer.
struct PlateLook {
    Picture picture;
    const char* line1;
    const char* line2;  // empty: one line
    Rgba colour;
    double size;
};
// Looked up by picture, so the order is free. A picture that has no row here, SpeedPick aside,
// leaves the painter untouched.
constexpr std::array<PlateLook, 5> kPlates{{
    {Picture::StartRoll, "START", "", hex(0x17a444), 40},
    {Picture::BetOne, "BET ONE", "", hex(0xd9a114), 25},
    {Picture::BetMax, "BET MAX", "", hex(0xe2731c), 25},
    {Picture::QuickPick, "QUICK", "PICK", hex(0x2f6fe0), 20},
    {Picture::Erase, "ERASE", "", hex(0xc8283c), 23},
}};
constexpr Rgba kSpeedColour = hex(0x7b3fd0);

// The centres of the lines end up one `size` apart, half above and half below the middle of the
// box: at size 20 they lie 10 units over and 10 units under it.
void twoLines(Painter& p, const char* a, const char* b, double size, const Box& box, bool enabled) {
    const double gap = size * 0.5;
    buttonLabel(p, a, size, box.centreX(), box.centreY() - gap, enabled);
    buttonLabel(p, b, size, box.centreX(), box.centreY() + gap, enabled);
}

// An icon's strokes: dark under, bright over, so it reads on any plate.
template <class Shape>
void iconStroke(Painter& p, const Box& area, Shape&& shape, Rgba colour) {
    // The shape is used twice, so it is passed on as it is and not forwarded. The dark pass has to
    // come first, or it would cover the bright one.
    p.glow(area.x, area.y, area.right(), area.bottom(), 2, shape, withAlpha(cabinet::kBlack, 0.6f));
    p.fill(area.x, area.y, area.right(), area.bottom(), shape, solid(colour));
}
}  // namespace

// What `frame` means depends on the picture: the speed setting, counted from 0, for SpeedPick, and
// enabled or kDisabled for the plates in the table.
void paintPlayButton(Painter& p, Picture picture, int frame) {
    const Box box{0, 0, p.width(), p.height()};
    if (picture == Picture::SpeedPick) {
        // One look per setting: the number and as many lit chevrons.
        const int setting = std::clamp(frame, 0, 2) + 1;
        buttonPlate(p, box, kSpeedColour, true);
        buttonLabel(p, "SPEED " + std::to_string(setting), 21, box.centreX(), box.y + 17, true);
        // The middle chevron is centred and its neighbours stand 14 units to each side, as k - 1
        // runs through -1, 0 and 1.
        for (int k = 0; k < 3; ++k) {
            const double cx = box.centreX() + (k - 1) * 14;
            const double cy = box.bottom() - 12;
            // The last point, at the centre, notches the back edge and makes an arrowhead out of
            // the block. The fill area below keeps one unit of margin round these points, so a
            // larger chevron needs a larger area.
            const std::vector<Point> chevron{{cx - 6, cy - 6}, {cx + 1, cy - 6}, {cx + 7, cy},
                                             {cx + 1, cy + 6}, {cx - 6, cy + 6}, {cx, cy}};
            // Frame 1 gives setting 2, so chevrons 0 and 1 are lit and chevron 2 stays dark.
            const bool lit = k < setting;
            p.fill(
                cx - 7, cy - 7, cx + 8, cy + 7,
                [&](double x, double y) { return polygon(x, y, chevron); },
                solid(lit ? cabinet::kGoldLight : withAlpha(cabinet::kBlack, 0.45f)));
        }
        // Leaving here keeps the setting away from the kDisabled test below, where frame 1, the
        // middle speed, would count as a disabled button.
        return;
    }
    const bool enabled = frame != kDisabled;
    for (const PlateLook& look : kPlates) {
        if (look.picture != picture) continue;
        buttonPlate(p, box, look.colour, enabled);
        if (look.line2[0] == '\0')
            buttonLabel(p, look.line1, look.size, box.centreX(), box.centreY(), enabled);
        else
            twoLines(p, look.line1, look.line2, look.size, box, enabled);
    }
}

// A casino chip in the colour of its value; the selected one glows in a gold frame.
void paintDenomination(Painter& p, int index, bool selected) {
    struct Chip {
        Rgba colour;
        Rgba ink;
    };
    // In the order of core::kDenominations, which names each.
    static constexpr std::array<Chip, core::kDenominations.size()> kChips{{
        {hex(0x2aa9a0), cabinet::kWhite},
        {hex(0xe0701e), cabinet::kWhite},
        {hex(0xf2f2f2), hex(0x1c2f86)},
        {hex(0xe3c01c), hex(0x3a2a00)},
        {hex(0xcc1f2f), cabinet::kWhite},
        {hex(0x2458d6), cabinet::kWhite},
        {hex(0x1e9a46), cabinet::kWhite},
    }};
    const auto chipIndex =
        static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(kChips.size()) - 1));
    const Chip& chip = kChips[chipIndex];
    const std::string label = core::denominationLabel(core::kDenominations[chipIndex].cents);
    const Box box{0, 0, p.width(), p.height()};
    // The selected chip lies in a gold frame, chip and shadow inside the rim; it stands out by
    // its frame and its brighter face, at the size of the others.
    constexpr double kFrameInset = 2, kFrameRim = 3;
    const double r = 28;
    if (selected) {
        const Box frame = box.inset(kFrameInset);
        halo(p, frame, 12, kFrameInset, withAlpha(cabinet::kGoldLight, 0.8f));
        roundedFill(p, frame, 12, withAlpha(hex(0x2b2410), 0.9f));
        goldRim(p, frame, 12, kFrameRim);
    }
    const double cx = box.centreX(), cy = box.centreY();
    const Rgba face = selected ? chip.colour : shade(chip.colour, -0.18f);
    auto chipDisc = [&](double x, double y) { return disc(x, y, cx, cy, r); };
    const double drop = selected ? 1 : 3, blur = selected ? 2 : 4;
    p.glow(cx - r, cy - r, cx + r, cy + r + drop, blur, chipDisc, withAlpha(cabinet::kBlack, 0.6f));
    p.fill(cx - r, cy - r, cx + r, cy + r, chipDisc, solid(shade(face, -0.35f)));
    p.fill(
        cx - r, cy - r, cx + r, cy + r,
        [&](double x, double y) { return disc(x, y, cx, cy, r - 1.5); },
        radial(cx - r * 0.4, cy - r * 0.5, r * 2, shade(face, 0.25f), shade(face, -0.15f)));
    // The edge spots of a real chip.
    constexpr int kEdgeSpots = 8;
    for (int k = 0; k < kEdgeSpots; ++k) {
        const double a = 2 * M_PI * k / kEdgeSpots;
        const Point c{cx + std::cos(a) * (r - 5), cy + std::sin(a) * (r - 5)};
        const Point d{cx + std::cos(a) * (r - 1.5), cy + std::sin(a) * (r - 1.5)};
        p.fill(
            cx - r, cy - r, cx + r, cy + r,
            [&](double x, double y) { return segment(x, y, c, d, 3.2); },
            solid(withAlpha(cabinet::kWhite, 0.9f)));
    }
    p.fill(
        cx - r, cy - r, cx + r, cy + r,
        [&](double x, double y) { return std::abs(disc(x, y, cx, cy, r * 0.64)) - 0.9; },
        solid(withAlpha(cabinet::kWhite, 0.75f)));
    p.fill(
        cx - r, cy - r, cx + r, cy + r,
        [&](double x, double y) { return disc(x, y, cx, cy, r * 0.6); },
        radial(cx - 6, cy - 8, r, shade(face, 0.35f), face));
    // White on the brighter faces gets a dark rim of the chip's own colour, to read on them.
    constexpr double kLabelSize = 24, kRim = 1.4;
    if (chip.ink.r == 1 && chip.ink.g == 1 && chip.ink.b == 1) {
        const double top =
            cy + 0.5 - p.ascent(Face::Title, kLabelSize) + p.capHeight(Face::Title, kLabelSize) / 2;
        p.outlinedText(label, Face::Title, kLabelSize, cx, top, TextAlign::Centre, chip.ink,
                       shade(chip.colour, -0.65f), kRim);
    } else {
        p.centredText(label, Face::Title, kLabelSize, cx, cy + 0.5, chip.ink);
    }
}

void paintMusic(Painter& p, bool soundOn) {
    const Box box{0, 0, p.width(), p.height()};
    buttonPlate(p, box, soundOn ? hex(0x1b8fb0) : hex(0x55607a), true);
    // Drawn for 96 x 72; a smaller button keeps its icon above its label.
    const double k = std::min({1.0, box.w / 96, box.h / 72});
    const double cx = box.centreX() - 12 * k, cy = box.y + 28 * k;
    const std::vector<Point> speaker{{cx - 12 * k, cy - 6 * k}, {cx - 4 * k, cy - 6 * k},
                                     {cx + 6 * k, cy - 15 * k}, {cx + 6 * k, cy + 15 * k},
                                     {cx - 4 * k, cy + 6 * k},  {cx - 12 * k, cy + 6 * k}};
    const Box icon{cx - 14 * k, cy - 17 * k, 48 * k, 34 * k};
    iconStroke(
        p, icon, [&](double x, double y) { return polygon(x, y, speaker); }, cabinet::kWhite);
    if (soundOn) {
        for (double r : {10.0 * k, 17.0 * k})
            iconStroke(
                p, icon,
                [&](double x, double y) {
                    const double arc = std::abs(disc(x, y, cx + 6 * k, cy, r)) - 1.6 * k;
                    const double wedge = std::abs(std::atan2(y - cy, x - cx - 6 * k)) - 0.8;
                    return std::max(arc, wedge * r);
                },
                cabinet::kWhite);
    } else {
        const Point a{cx + 13 * k, cy - 8 * k}, b{cx + 27 * k, cy + 8 * k};
        const Point c{cx + 13 * k, cy + 8 * k}, d{cx + 27 * k, cy - 8 * k};
        iconStroke(
            p, icon,
            [&](double x, double y) {
                return std::min(segment(x, y, a, b, 2.4 * k), segment(x, y, c, d, 2.4 * k));
            },
            hex(0xff4d5e));
    }
    buttonLabel(p, soundOn ? "SOUND ON" : "SOUND OFF", 17 * k, box.centreX(), box.bottom() - 13 * k,
                true);
}

void paintPlay(Painter& p) {
    const Box box{0, 0, p.width(), p.height()};
    halo(p, box.inset(6), 22, 6, withAlpha(hex(0x7dffa0), 0.45f));
    const Box plate = box.inset(6);
    goldRim(p, plate, 22, 5);
    buttonPlate(p, plate.inset(5), hex(0x16a144), true, 17);
    // Drawn for 220 x 96: a narrower button fits the triangle and the word to its width, one
    // above the other when it is taller than wide.
    const double k = std::min(1.0, box.w / 220);
    const bool upright = box.h > box.w;
    const double size = upright ? std::min(58.0, plate.w * 0.42) : 58 * k;
    const double t = upright ? size * 0.3 : 17 * k;  // the triangle's half height
    const double tx = upright ? plate.centreX() - t * 0.75 : plate.x + 34 * k;
    const double ty = upright ? plate.centreY() - size * 0.55 : plate.centreY();
    const auto triangle = std::vector<Point>{{tx, ty - t}, {tx, ty + t}, {tx + t * 26 / 17, ty}};
    iconStroke(
        p, plate, [&](double x, double y) { return polygon(x, y, triangle); }, cabinet::kWhite);
    buttonLabel(p, "PLAY", size, upright ? plate.centreX() : plate.centreX() + 20 * k,
                upright ? plate.centreY() + size * 0.45 : plate.centreY(), true);
}

void paintExit(Painter& p) {
    const Box box{0, 0, p.width(), p.height()};
    buttonPlate(p, box, hex(0xb3192c), true);
    // A power sign above the label; drawn for 96 x 72, smaller on a smaller button.
    const double k = std::min({1.0, box.w / 96, box.h / 72});
    const double cx = box.centreX(), cy = box.y + 26 * k;
    iconStroke(
        p, box,
        [&](double x, double y) {
            const double ring = std::abs(disc(x, y, cx, cy, 11 * k)) - 2 * k;
            const double gap = segment(x, y, {cx, cy - 16 * k}, {cx, cy - 2 * k}, 5 * k);
            return std::min(std::max(ring, -gap),
                            segment(x, y, {cx, cy - 15 * k}, {cx, cy - 3 * k}, 2 * k));
        },
        cabinet::kWhite);
    buttonLabel(p, "EXIT", 22 * k, cx, box.bottom() - 14 * k, true);
}

void paintHome(Painter& p) {
    const Box box{0, 0, p.width(), p.height()};
    buttonPlate(p, box, hex(0x3b4f9e), true);
    const double cx = box.centreX(), cy = box.y + 24;
    const std::vector<Point> roof{{cx - 15, cy}, {cx, cy - 13}, {cx + 15, cy}};
    iconStroke(
        p, box,
        [&](double x, double y) {
            const double walls = roundedBox(x, y, cx - 10, cy - 1, 20, 14, 1);
            // The door reaches cy + 14, one unit below the walls' foot at cy + 13, so the cut
            // opens the bottom edge instead of leaving a sill.
            const double door = roundedBox(x, y, cx - 3, cy + 5, 6, 9, 1);
            const double roofLine = std::min(segment(x, y, roof[0], roof[1], 2.2),
                                             segment(x, y, roof[1], roof[2], 2.2));
            // The door is cut from the walls alone before the roof joins them.
            return std::min(std::max(walls, -door), roofLine);
        },
        cabinet::kWhite);
    buttonLabel(p, "HOME", 17, cx, box.bottom() - 12, true);
}

// The CREDIT box itself is part of the background; the toggle adds the rim of a touchable
// glass and a swap sign in its corner.
void paintCreditToggle(Painter& p) {
    const Box box{0, 0, p.width(), p.height()};
    p.fill(
        box.x, box.y, box.right(), box.bottom(),
        [&](double x, double y) {
            const double d = roundedBox(x, y, box.x + 1, box.y + 1, box.w - 2, box.h - 2, 7);
            // Below 0 only while d lies between -1.5 and 0, a hollow rim: d = -1 gives -0.5 and is
            // painted, d = -5 gives 3.5 and is not. The inside stays clear for the CREDIT box of
            // the background.
            return std::max(d, -d - 1.5);
        },
        solid(withAlpha(cabinet::kGoldLight, 0.55f)));
    const double cx = box.x + 22, cy = box.bottom() - 16;
    const Box icon{cx - 14, cy - 10, 28, 20};
    // Two arrows one above the other, the top one pointing right and the bottom one left, each a
    // shaft and a triangular head, joined by the min into one shape.
    auto arrows = [&](double x, double y) {
        const double top = segment(x, y, {cx - 10, cy - 4}, {cx + 8, cy - 4}, 1.4);
        const std::vector<Point> headTop{{cx + 11, cy - 4}, {cx + 5, cy - 8.5}, {cx + 5, cy + 0.5}};
        const double bottom = segment(x, y, {cx - 8, cy + 4}, {cx + 10, cy + 4}, 1.4);
        const std::vector<Point> headBottom{
            {cx - 11, cy + 4}, {cx - 5, cy - 0.5}, {cx - 5, cy + 8.5}};
        return std::min({top, bottom, polygon(x, y, headTop), polygon(x, y, headBottom)});
    };
    p.fill(icon.x, icon.y, icon.right(), icon.bottom(), arrows, solid(cabinet::kGoldLight));
}

// There is no frame to pass, as this button has no disabled look.
void paintContinue(Painter& p) {
    const Box box{0, 0, p.width(), p.height()};
    buttonPlate(p, box, hex(0x17a444), true, 12);
    buttonLabel(p, "CONTINUE", 30, box.centreX(), box.centreY(), true);
}

}  // namespace art
