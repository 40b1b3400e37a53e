#include "art/ornaments.h"

#include "art/cabinet_colours.h"

namespace art {

void roundedFill(Painter& p, const Box& b, double radius, Rgba colour) {
    roundedFill(p, b, radius, solid(colour));
}

void goldRim(Painter& p, const Box& b, double radius, double thickness) {
    p.fill(
        b.x, b.y, b.right(), b.bottom(),
        [&](double x, double y) {
            // With a thickness of 3, a point 1 unit inside gives max(-1, -2) = -1 and is painted;
            // one 5 units inside gives max(-5, 2) = 2 and is left out.
            const double d = roundedBox(x, y, b.x, b.y, b.w, b.h, radius);
            return std::max(d, -d - thickness);
        },
        gold(b.y, b.bottom()));
    // A dark line inside the gold, as the edge of the glass it holds.
    const Box in = b.inset(thickness);
    p.fill(
        in.x, in.y, in.right(), in.bottom(),
        [&](double x, double y) {
            // Reducing the radius by the thickness keeps the inner corner concentric with the
            // outer one; the clamp covers rims thicker than the radius.
            const double d =
                roundedBox(x, y, in.x, in.y, in.w, in.h, std::max(0.0, radius - thickness));
            return std::max(d, -d - 1.0);
        },
        solid(withAlpha(cabinet::kBlack, 0.55f)));
}

void halo(Painter& p, const Box& b, double radius, double reach, Rgba colour) {
    p.glow(
        b.x, b.y, b.right(), b.bottom(), reach,
        [&](double x, double y) { return roundedBox(x, y, b.x, b.y, b.w, b.h, radius); }, colour);
}

// The glass is inset by 2, so what remains visible of the first fill is the thin rim.
void glassDisplay(Painter& p, const Box& b, double radius) {
    roundedFill(p, b, radius, vertical(b.y, hex(0x1a1f38), b.bottom(), hex(0x2a3050)));
    const Box glass = b.inset(2);
    roundedFill(p, glass, std::max(0.0, radius - 2),
                vertical(glass.y, cabinet::kLed, glass.bottom(), hex(0x0c1022)));
    // The reflection of a light above the cabinet.
    const Box shine{glass.x + 2, glass.y + 1, glass.w - 4, glass.h * 0.4};
    roundedFill(p, shine, std::max(0.0, radius - 3),
                vertical(shine.y, withAlpha(cabinet::kWhite, 0.10f), shine.bottom(),
                         withAlpha(cabinet::kWhite, 0.0f)));
}

// Covers the upper 46 percent of the plate and stops at a faint 0.03 alpha, which leaves a slight
// edge where the shine ends.
void gloss(Painter& p, const Box& b, double radius, double strength) {
    const Box top{b.x + 3, b.y + 2, b.w - 6, b.h * 0.46};
    roundedFill(p, top, std::max(0.0, radius - 3),
                vertical(top.y, withAlpha(cabinet::kWhite, static_cast<float>(strength)),
                         top.bottom(), withAlpha(cabinet::kWhite, 0.03f)));
}

void bulb(Painter& p, double cx, double cy, double r, bool lit, Rgba colour) {
    if (lit) {
        // The glow goes down first so that the bulb's face lies over it. It reaches 2.2 radii past
        // the rim, about 7.5 units for a radius of 3.4.
        p.glow(
            cx - r, cy - r, cx + r, cy + r, r * 2.2,
            [&](double x, double y) { return disc(x, y, cx, cy, r); }, withAlpha(colour, 0.55f));
        p.fill(
            cx - r, cy - r, cx + r, cy + r,
            [&](double x, double y) { return disc(x, y, cx, cy, r); },
            radial(cx - r * 0.3, cy - r * 0.3, r * 1.3, cabinet::kWhite, colour));
    } else {
        p.fill(
            cx - r, cy - r, cx + r, cy + r,
            [&](double x, double y) { return disc(x, y, cx, cy, r); },
            radial(cx - r * 0.3, cy - r * 0.3, r * 1.3, shade(colour, -0.35f),
                   shade(colour, -0.75f)));
    }
}

void buttonPlate(Painter& p, const Box& b, Rgba colour, bool enabled, double radius, double shine) {
    if (!enabled) {
        roundedFill(p, b, radius, hex(0x15171f));
        roundedFill(p, b.inset(2), radius - 2,
                    vertical(b.y, hex(0x434859), b.bottom(), hex(0x2c303c)));
        // Fine diagonal lines: a disabled button reads as one without its colour too.
        const Box in = b.inset(3);
        p.fill(
            in.x, in.y, in.right(), in.bottom(),
            [&](double x, double y) {
                const double stripe = std::fmod(x + y, 7.0);
                const double line = std::abs(stripe - 3.5) - 2.6;
                return std::max(line, roundedBox(x, y, in.x, in.y, in.w, in.h, radius - 3));
            },
            solid(withAlpha(cabinet::kBlack, 0.18f)));
        return;
    }
    roundedFill(p, b, radius, shade(colour, -0.7f));
    const Box face = b.inset(2);
    roundedFill(p, face, radius - 2,
                vertical(face.y, shade(colour, 0.28f), face.bottom(), shade(colour, -0.32f)));
    // A bright lip along the top and a darker one at the bottom give the plate its depth.
    p.fill(
        face.x, face.y, face.right(), face.bottom(),
        [&](double x, double y) {
            const double d = roundedBox(x, y, face.x, face.y, face.w, face.h, radius - 2);
            return std::max(d, -d - 1.5);
        },
        vertical(face.y, withAlpha(cabinet::kWhite, 0.55f), face.bottom(),
                 withAlpha(cabinet::kBlack, 0.35f)));
    gloss(p, face, radius - 2, shine);
}

void buttonLabel(Painter& p, std::string_view text, double size, double cx, double cy,
                 bool enabled) {
    // A label wider than its button (one an arrangement shows narrower) is made to fit.
    const double room = p.width() - 8;
    const double wide = p.textWidth(text, Face::Title, size);
    if (wide > room && room > 0) size *= room / wide;
    if (!enabled) {
        p.centredText(text, Face::Title, size, cx, cy, hex(0x8a8fa3));
        return;
    }
    const double top = cy - p.ascent(Face::Title, size) + p.capHeight(Face::Title, size) / 2;
    p.outlinedText(text, Face::Title, size, cx, top + 1.2, TextAlign::Centre,
                   withAlpha(cabinet::kBlack, 0.6f), withAlpha(cabinet::kBlack, 0.35f), 1.6);
    p.outlinedText(text, Face::Title, size, cx, top, TextAlign::Centre, cabinet::kWhite,
                   withAlpha(hex(0x1a0e00), 0.85f), 1.3);
}

namespace {
// atan2 to within 4e-8 of a radian (Abramowitz and Stegun 4.4.49 on [0, 1], then the octant):
// a ray's edge moves by less than 1e-4 of a pixel, at a fraction of the library's cost.
double angleOf(double dy, double dx) {
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    const double big = std::max(ax, ay);
    // At the centre both distances are 0 and the division below would give NaN.
    if (big == 0) return 0;
    const double z = std::min(ax, ay) / big;
    const double z2 = z * z;
    double a = -0.0040540580;
    // Horner's scheme in z squared, highest power first; the final multiplication by z makes the
    // powers odd.
    for (const double k : {0.0218612288, -0.0559098861, 0.0964200441, -0.1390853351, 0.1994653599,
                           -0.3332985605, 0.9999993329})
        a = a * z2 + k;
    a *= z;
    // Unfolds the octant, and the order counts. For dx = -1, dy = 2 the ratio 0.5 gives 0.464, the
    // swap of axes 1.107, and the negative dx 2.034.
    if (ay > ax) a = M_PI / 2 - a;
    if (dx < 0) a = M_PI - a;
    return dy < 0 ? -a : a;
}
}  // namespace

void sunburst(Painter& p, double cx, double cy, int rays, Rgba colour, double right, double reach) {
    if (reach < 0) reach = p.width() * 0.75;
    // A turn here is one ray with its gap, not a full circle: 12 rays make each turn about 0.524
    // radians.
    const double turnsPerRadian = rays / (2 * M_PI);
    const double radiansPerTurn = 2 * M_PI / rays;
    const double perReach = 1 / reach;
    // Both lambdas share r, so the paint is right only if it is asked for a pixel straight after
    // that pixel was measured.
    double r = 0;  // the distance of the pixel last measured, which paint is then asked for
    p.fill(
        0, 0, right < 0 ? p.width() : right, p.height(),
        [&](double x, double y) {
            r = distanceTo(x - cx, y - cy);
            // Beyond its reach a ray has faded to nothing.
            if (r >= reach) return 1.0;
            // The cast below truncates toward zero, which equals rounding down only for positive
            // values. Angles go down to -pi, or -rays / 2 turns, so adding 100 suffices for fewer
            // than 200 rays.
            const double turns = angleOf(y - cy, x - cx) * turnsPerRadian + 100.0;  // positive
            // A ray fills phases 0.25 to 0.75, half of each turn. Phase 0.5 gives -0.25, inside;
            // phase 0.1 gives 0.15, outside, which for 12 rays at radius 100 is about 7.9 units
            // from the edge.
            const double phase = turns - static_cast<double>(static_cast<long long>(turns));
            // Distance to the ray's edge, in units at this radius.
            return (std::abs(phase - 0.5) - 0.25) * (radiansPerTurn * r);
        },
        [&](double, double) {
            // The fade is linear: halfway to the reach, half the colour's alpha is left.
            const double fade = std::clamp(1 - r * perReach, 0.0, 1.0);
            return withAlpha(colour, colour.a * static_cast<float>(fade));
        });
}

}  // namespace art
