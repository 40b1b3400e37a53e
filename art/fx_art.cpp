// The cosmetic layer's pictures: flashes, glows, bulbs, sparkles, coins and the win plates.
// Each is painted at the size it is drawn, so the glows and shades fit the box they cover.
#include <cmath>

#include "art/cabinet_colours.h"
#include "art/paintings.h"
#include "core/bulb_ring.h"

namespace art {

namespace {

Box whole(Painter& p) {
    return {0, 0, p.width(), p.height()};
}

// A soft disc of light, brightest in the middle.
void lightDisc(Painter& p, double cx, double cy, double r, Rgba colour) {
    p.fill(
        cx - r, cy - r, cx + r, cy + r, [&](double x, double y) { return disc(x, y, cx, cy, r); },
        [&](double x, double y) {
            const double t = std::clamp(distanceTo(x - cx, y - cy) / r, 0.0, 1.0);
            return withAlpha(colour, static_cast<float>(colour.a * (1 - t) * (1 - t)));
        });
}

void star(Painter& p, double cx, double cy, double r, double waist, int tips, Rgba colour) {
    const auto points = starPoints(cx, cy, r, r * waist, tips);
    p.fill(
        cx - r, cy - r, cx + r, cy + r, [&](double x, double y) { return polygon(x, y, points); },
        solid(colour));
}

// The flash on a spot as its ball arrives; the spot's own box is inset 12 units.
void paintSpotFlash(Painter& p, int frame) {
    const Box spot = whole(p).inset(12);
    const double cx = spot.centreX(), cy = spot.centreY();
    if (frame == 2) {  // a drawn number: one thin white ring
        p.fill(
            0, 0, p.width(), p.height(),
            [&](double x, double y) { return std::abs(disc(x, y, cx, cy, 24)) - 1.6; },
            solid(withAlpha(cabinet::kWhite, 0.75f)));
        return;
    }
    const float strength = frame == 0 ? 1.0f : 0.55f;
    halo(p, spot, 8, 11, withAlpha(cabinet::kGoldLight, strength));
    halo(p, spot, 8, 5, withAlpha(hex(0xfff7d0), strength));
    p.fill(
        spot.x - 3, spot.y - 3, spot.right() + 3, spot.bottom() + 3,
        [&](double x, double y) {
            const double d = roundedBox(x, y, spot.x - 2, spot.y - 2, spot.w + 4, spot.h + 4, 9);
            return std::abs(d) - 1.8;
        },
        solid(withAlpha(hex(0xfff7d0), strength)));
    if (frame == 0) {
        // A flash of light over the ball, clear of the number in its middle.
        p.fill(
            0, 0, p.width(), p.height(),
            [&](double x, double y) { return std::abs(disc(x, y, cx, cy, 21)) - 3.5; },
            solid(withAlpha(hex(0xfff2b0), 0.85f)));
        star(p, spot.x + 2, spot.y + 2, 9, 0.22, 4, cabinet::kWhite);
        star(p, spot.right() - 2, spot.bottom() - 2, 9, 0.22, 4, cabinet::kWhite);
    }
}

void paintBall(Painter& p, int frame) {
    const double r = std::min(p.width(), p.height()) / 2 - 1;
    const double cx = p.width() / 2, cy = p.height() / 2;
    const Rgba light = frame == 1 ? hex(0xee4c4c) : cabinet::kWhite;
    const Rgba dark = frame == 1 ? hex(0x8a0010) : hex(0x9aa3bf);
    p.fill(
        0, 0, p.width(), p.height(), [&](double x, double y) { return disc(x, y, cx, cy, r); },
        radial(cx - r * 0.35, cy - r * 0.4, r * 1.9, light, dark));
    if (frame == 1)
        p.fill(
            0, 0, p.width(), p.height(),
            [&](double x, double y) { return std::abs(disc(x, y, cx, cy, r)) - 0.9; },
            gold(cy - r, cy + r));
}

// A sign's ring of bulbs, each lit as its frame says; the ring is kBulbGlow in from the edge.
void paintBulbRing(Painter& p, int frame) {
    const double reach = core::kBulbGlow;
    const core::layout::Rect ring{reach, reach, p.width() - 2 * reach, p.height() - 2 * reach};
    const auto bulbs = core::bulbRing(ring, core::kSignBulbSpacing);
    for (std::size_t i = 0; i < bulbs.size(); ++i) {
        const int light = core::bulbLight(i, frame);
        if (light == 0) continue;
        const Rgba colour = light == 2 ? hex(0xfffbe8) : hex(0xffd27a);
        lightDisc(p, bulbs[i].x, bulbs[i].y, reach, withAlpha(colour, 0.8f));
        bulb(p, bulbs[i].x, bulbs[i].y, 3.4, true, colour);
    }
}

// A glow just outside the box 12 units in from the picture's edge.
void paintGlow(Painter& p, int frame) {
    const Box target = whole(p).inset(12);
    const float strength = 0.35f + 0.2f * static_cast<float>(frame);
    halo(p, target, 10, 12, withAlpha(cabinet::kGoldLight, strength));
    p.fill(
        0, 0, p.width(), p.height(),
        [&](double x, double y) {
            return std::abs(roundedBox(x, y, target.x - 1.5, target.y - 1.5, target.w + 3,
                                       target.h + 3, 10)) -
                   1.2 - 0.3 * frame;
        },
        solid(withAlpha(hex(0xfff2c0), 0.5f + 0.15f * static_cast<float>(frame))));
}

// A held button sinks: darker, with a shadow along its top edge.
void paintPressed(Painter& p) {
    const Box b = whole(p);
    const double radius = std::min(10.0, b.h / 2);
    roundedFill(p, b, radius, withAlpha(cabinet::kBlack, 0.32f));
    p.fill(
        0, 0, b.w, b.h,
        [&](double x, double y) {
            return std::max(roundedBox(x, y, 0, 0, b.w, b.h, radius), y - 6);
        },
        vertical(0, withAlpha(cabinet::kBlack, 0.45f), 6, withAlpha(cabinet::kBlack, 0.0f)));
}

void paintSparkle(Painter& p, int frame) {
    const double cx = p.width() / 2, cy = p.height() / 2;
    const double r = p.width() / 2 * (0.4 + 0.2 * frame);
    lightDisc(p, cx, cy, r * 0.8, withAlpha(cabinet::kGoldLight, 0.7f));
    star(p, cx, cy, r, 0.16, 4, withAlpha(cabinet::kWhite, 0.6f + 0.13f * frame));
}

// The plate that carries a win over the board; what it says is drawn over it as text.
void paintWinPlate(Painter& p, int frame) {
    const Box b = whole(p).inset(10);
    const Rgba glass = frame == 3   ? hex(0x0a4a2e)
                       : frame == 2 ? hex(0x5a0a6e)
                       : frame == 1 ? hex(0x8a0a1c)
                                    : hex(0x101a52);
    halo(p, b, 16, 10, withAlpha(cabinet::kGoldLight, std::min(1.0f, 0.3f + 0.2f * frame)));
    roundedFill(p, b, 16, withAlpha(cabinet::kBlack, 0.6f));
    roundedFill(p, b.inset(3), 13,
                radial(b.centreX(), b.y, b.w * 0.7, shade(glass, 0.25f), withAlpha(glass, 0.92f)));
    goldRim(p, b, 16, 3 + frame);
    if (frame > 0)
        bulbBorder(p, b.inset(9), 20, 2.6, hex(0xffd27a), [](int i) { return i % 2 == 0; });
}

// The sign's red glass inside its ring of bulbs, to write a win on.
void paintSignPlate(Painter& p) {
    const Box b = whole(p);
    roundedFill(p, b, 8, radial(b.centreX(), b.y, b.w * 0.7, hex(0xa3142a), hex(0x3a040c)));
}

void paintCoin(Painter& p, int frame) {
    const double cx = p.width() / 2, cy = p.height() / 2;
    const double r = std::min(cx, cy) - 1;
    // Seen turning: the face narrows and widens once per six frames.
    const double turn = std::abs(std::cos(frame * 3.14159265 / core::kFxCoinFrames));
    const double rx = std::max(1.5, r * turn);
    auto ellipse = [&](double x, double y, double shrink) {
        const double dx = (x - cx) / (rx - shrink), dy = (y - cy) / (r - shrink);
        return (std::sqrt(dx * dx + dy * dy) - 1) * (r - shrink);
    };
    p.fill(
        0, 0, p.width(), p.height(), [&](double x, double y) { return ellipse(x, y, 0); },
        gold(cy - r, cy + r));
    if (rx > 4)
        p.fill(
            0, 0, p.width(), p.height(),
            [&](double x, double y) { return std::abs(ellipse(x, y, 3)) - 0.8; },
            solid(cabinet::kGoldDeep));
}

}  // namespace

bool paintEffect(Painter& p, int picture, int frame) {
    switch (static_cast<core::Picture>(picture)) {
        case core::Picture::FxSpotFlash:
            paintSpotFlash(p, frame);
            return true;
        case core::Picture::FxBall:
            paintBall(p, frame);
            return true;
        case core::Picture::FxBulbRing:
            paintBulbRing(p, frame);
            return true;
        case core::Picture::FxGlow:
            paintGlow(p, frame);
            return true;
        case core::Picture::FxPressed:
            paintPressed(p);
            return true;
        case core::Picture::FxSparkle:
            paintSparkle(p, frame);
            return true;
        case core::Picture::FxWinPlate:
            paintWinPlate(p, frame);
            return true;
        case core::Picture::FxSignPlate:
            paintSignPlate(p);
            return true;
        case core::Picture::FxCoin:
            paintCoin(p, frame);
            return true;
        default:
            return false;
    }
}

}  // namespace art
