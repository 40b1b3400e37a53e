// The doors of the three curtains. Each curtain is painted whole, 960 units wide, and each
// door is its half, so the closed pair shows one picture: velvet folds under a fringed
// valance, gold trim where the doors meet, and the sign of the curtain across the middle.
// Red for the bonus start, cool violet when the bonus paid nothing, emerald and gold when it
// paid, with the window the bonus total is written in.
#include "arrange/arrangement.h"
#include "art/cabinet_colours.h"
#include "art/paintings.h"
#include "core/layout.h"

namespace art {

namespace {

constexpr double kFold = 40;     // width of one velvet fold
constexpr double kValance = 74;  // depth of the pelmet across the top

struct CurtainLook {
    Rgba velvet;
    Rgba plate;
    const char* title;
    const char* subtitle;
};

CurtainLook look(CurtainKind kind) {
    switch (kind) {
        case CurtainKind::BonusStart:
            return {hex(0xb01226), hex(0x3a040c), "FREE PLAY BONUS", "12 FREE PLAYS AT DOUBLE PAY"};
        case CurtainKind::Lose:
            return {hex(0x2c2a66), hex(0x0c0b24), "BONUS OVER", "NO WIN THIS TIME"};
        case CurtainKind::Win:
            break;
    }
    return {hex(0x14a04e), hex(0x04210f), "BONUS WIN", "CREDITS WON"};
}

// Light and shade of the folds: round tops of cloth catching the light between deep creases.
float foldLight(double x, double y) {
    const double sway = 3 * std::sin(y / 90.0 + x / 300.0);
    const double t = std::fmod((x + sway) / kFold + 1000.0, 1.0);
    const double round = std::sin(t * M_PI);
    return static_cast<float>(0.35 + 0.65 * std::pow(round, 0.7));
}

// Everything is painted in the whole curtain's units; `offset` moves the half into place. The
// curtain is two doors wide; its sign is drawn at `signScale` round the point where the
// bonus total's top stands (`totalTop`, painter units), as the arrangement shows that text.
class CurtainPainter {
public:
    CurtainPainter(Painter& p, double offset, double width, double signScale, double totalTop)
        : p_(p), offset_(offset), width_(width), k_(signScale), totalTop_(totalTop) {}

    void velvet(Rgba colour) {
        p_.fill(
            0, 0, p_.width(), p_.height(), [](double, double) { return -1.0; },
            [&](double x, double y) {
                const double cx = x + offset_;
                const float light = foldLight(cx, y);
                const float fall = static_cast<float>(std::clamp((y - kValance) / 700.0, 0.0, 1.0));
                Rgba c = shade(colour, (light - 0.75f) * 0.9f - fall * 0.25f);
                // Velvet's sheen runs along the crest of each fold.
                const float sheen = std::pow(light, 8.0f) * 0.22f;
                return shade(c, sheen);
            });
    }

    void valance(Rgba colour) {
        // A swagged pelmet with a gold fringe along its scalloped edge.
        constexpr double kSwag = 120;
        auto edge = [&](double cx) {
            const double t = std::fmod(cx / kSwag + 1000.0, 1.0);
            return kValance - 18 + 18 * std::sin(t * M_PI);
        };
        p_.fill(
            0, 0, p_.width(), kValance + 8,
            [&](double x, double y) { return y - edge(x + offset_); },
            [&](double x, double y) {
                const double cx = x + offset_;
                const double t = std::fmod(cx / kSwag + 1000.0, 1.0);
                const float lift = static_cast<float>(std::sin(t * M_PI) * 0.25 - y / 400.0);
                return shade(colour, lift - 0.1f);
            });
        p_.fill(
            0, 0, p_.width(), kValance + 12,
            [&](double x, double y) { return std::abs(y - edge(x + offset_) - 2.5) - 2.5; },
            gold(kValance - 22, kValance + 6));
        // Tassels hang from the fringe.
        for (double cx = 10; cx < width_; cx += 20) {
            const double x = cx - offset_;
            if (x < -10 || x > p_.width() + 10) continue;
            const double top = edge(cx) + 4;
            p_.fill(
                x - 3, top, x + 3, top + 11,
                [&](double px, double py) {
                    return segment(px, py, {x, top}, {x, top + 8}, 2.2);
                },
                gold(top, top + 11));
        }
        // A gold rod along the very top.
        p_.fill(
            0, 0, p_.width(), 9, [](double, double y) { return y - 8; }, gold(0, 8));
    }

    void meetingTrim() {
        // Gold braid down the edge of each door, where the two meet.
        const double seam = width_ / 2;
        for (double edgeX : {seam - 6, seam + 6}) {
            const double x = edgeX - offset_;
            p_.fill(
                x - 5, 0, x + 5, p_.height(),
                [&](double px, double) { return std::abs(px - x) - 4.0; },
                [&](double, double y) {
                    const double twist = std::fmod(y / 12.0, 1.0);
                    return shade(cabinet::kGold,
                                 static_cast<float>(0.35 * std::sin(twist * 2 * M_PI)));
                });
        }
    }

    // A gold-framed sign across the seam, with a window for a number when `window` is set.
    void sign(const CurtainLook& l, bool window) {
        const Box plate = place({150, 150, 660, window ? 330.0 : 250.0});
        halo(p_, plate, 24 * k_, 16 * k_, withAlpha(cabinet::kBlack, 0.6f));
        roundedFill(
            p_, plate, 24 * k_,
            radial(plate.centreX(), plate.y, plate.w * 0.8, shade(l.plate, 0.25f), l.plate));
        goldRim(p_, plate, 24 * k_, 6 * k_);
        bulbBorder(p_, plate.inset(14 * k_), 26 * k_, 3.4 * k_, hex(0xffd27a),
                   [](int i) { return i % 2 == 0; });

        const double titleSize = 76 * k_;
        const double top = plate.y + 34 * k_;
        const double x = plate.centreX();
        p_.outlinedText(l.title, Face::Title, titleSize, x, top + 3 * k_, TextAlign::Centre,
                        withAlpha(cabinet::kBlack, 0.7f), withAlpha(cabinet::kBlack, 0.5f), 3 * k_);
        p_.outlinedText(l.title, Face::Title, titleSize, x, top, TextAlign::Centre,
                        cabinet::kGoldLight, hex(0x4a2600), 2.5 * k_);
        p_.text(l.title, Face::Title, titleSize, x, top, TextAlign::Centre,
                gold(top + 10 * k_, top + 72 * k_));
        if (window) {
            // The bonus total is written here, centred at x 480 from y 270.
            const Box glass = place({280, core::layout::kBonusTotalTop - 14, 400, 108});
            glassDisplay(p_, glass, 12 * k_);
            goldRim(p_, glass, 12 * k_, 3 * k_);
        }
        const double subTop = window ? plate.bottom() - 58 * k_ : plate.bottom() - 70 * k_;
        p_.centredText(l.subtitle, Face::Title, 34 * k_, x, subTop + 17 * k_, cabinet::kCream);
    }

private:
    // A box of the cabinet's curtain (960 x 640, the bonus total's top at 270) where this
    // curtain shows it.
    Box place(Box b) const {
        constexpr double kCabinetSeam = core::layout::kWidth / 2;
        constexpr double kTotalTop = core::layout::kBonusTotalTop;
        return {width_ / 2 + (b.x - kCabinetSeam) * k_ - offset_,
                totalTop_ + (b.y - kTotalTop) * k_, b.w * k_, b.h * k_};
    }
    Painter& p_;
    double offset_;
    double width_;
    double k_;
    double totalTop_;
};

}  // namespace

void paintDoor(Painter& p, CurtainKind kind, bool left) {
    const CurtainLook l = look(kind);
    // The doors cover the area the arrangement gives the game, each half of it; the sign and
    // the bonus total's window at the scale the arrangement shows the total.
    const double width = 2 * p.width();
    const arrange::Arrangement shown = arrange::Arrangement::forArea(width, p.height());
    const double totalTop = shown.whole().y.toScreen(core::layout::kBonusTotalTop);
    CurtainPainter curtain(p, left ? 0 : width / 2, width, shown.whole().textScale, totalTop);
    curtain.velvet(l.velvet);
    curtain.valance(l.velvet);
    curtain.meetingTrim();
    curtain.sign(l, kind == CurtainKind::Win);
}

}  // namespace art
