// The ad overlay that announces an interstitial, its spinner, and the simulated
// advertisements themselves: the banner strip and the full-screen interstitial, both marked
// plainly as advertisements.
#include "arrange/arrangement.h"
#include "art/cabinet_colours.h"
#include "art/paintings.h"
#include "core/layout.h"

namespace art {

namespace layout = core::layout;

namespace {
constexpr Rgba kAdPaper = hex(0xf4f6fb);
constexpr Rgba kAdInk = hex(0x1d2433);
constexpr Rgba kAdBadge = hex(0xffc400);
constexpr float kOverlayShade = 0.72f;  // how much of the game the ad overlay's shade hides

void adBadge(Painter& p, const Box& b) {
    roundedFill(p, b, 4, kAdBadge);
    p.centredText("AD", Face::Body, b.h * 0.62, b.centreX(), b.centreY(), kAdInk);
}
}  // namespace

// The game dimmed, with a framed panel for the session summary and the continue button.
void paintAdOverlay(Painter& p) {
    p.fill(
        0, 0, p.width(), p.height(), [](double, double) { return -1.0; },
        solid(withAlpha(cabinet::kNight, kOverlayShade)));
    const Box inLayout{
        layout::kSummaryCentreX - 320, layout::kSummaryTop - 28, 640,
        layout::kAdContinue.y + layout::kAdContinue.h + 24 - (layout::kSummaryTop - 28)};
    // Over an arrangement's area the panel stands where the summary's texts are placed, in
    // the middle at their scale.
    const arrange::Arrangement a = arrange::Arrangement::forArea(p.width(), p.height());
    const double k = a.kind() == arrange::Kind::Cabinet ? 1 : a.whole().textScale;
    const arrange::Point centre = a.middle({inLayout.centreX(), inLayout.centreY()});
    const Box panel{centre.x - inLayout.w * k / 2, centre.y - inLayout.h * k / 2, inLayout.w * k,
                    inLayout.h * k};
    halo(p, panel, 20 * k, 14 * k, withAlpha(cabinet::kBlack, 0.7f));
    roundedFill(p, panel, 20 * k, vertical(panel.y, hex(0x1c2a78), panel.bottom(), hex(0x0a1038)));
    goldRim(p, panel, 20 * k, 5 * k);
    bulbBorder(p, panel.inset(12 * k), 28 * k, 3 * k, hex(0xffd27a),
               [](int i) { return i % 2 == 0; });
}

// Twelve dots round a ring; the bright one moves on by one each frame, trailing light.
void paintSpinner(Painter& p, int frame) {
    const double cx = p.width() / 2, cy = p.height() / 2;
    const double ring = p.width() * 0.38;
    const double dot = p.width() * 0.065;
    for (int k = 0; k < core::kSpinnerFrames; ++k) {
        const double a = 2 * M_PI * k / core::kSpinnerFrames - M_PI / 2;
        const int behind = (frame - k + core::kSpinnerFrames) % core::kSpinnerFrames;
        const float light = behind < 5 ? 1.0f - behind * 0.18f : 0.12f;
        const double x = cx + ring * std::cos(a), y = cy + ring * std::sin(a);
        p.fill(
            x - dot, y - dot, x + dot, y + dot,
            [&](double px, double py) { return disc(px, py, x, y, dot); },
            solid(withAlpha(mix(cabinet::kSteel, cabinet::kGoldLight, light),
                            0.35f + 0.65f * light)));
    }
}

// Dimmed, it wears the ad overlay's shade, as the rest of the screen under the overlay does.
void paintBanner(Painter& p, bool dimmed) {
    const Box b{0, 0, p.width(), p.height()};
    roundedFill(p, b, 3, hex(0x9aa3b5));
    roundedFill(p, b.inset(1), 2, vertical(b.y, kAdPaper, b.bottom(), hex(0xd9dee9)));
    // The cabinet's strip is 50 units high; a smaller one shows the same, smaller.
    const double k = p.height() / 50;
    adBadge(p, {8 * k, b.centreY() - 12 * k, 34 * k, 24 * k});
    p.text("Advertisement", Face::Body, 18 * k, 52 * k, 6 * k, TextAlign::Left, kAdInk);
    p.text("A simulated banner: no real ads", Face::Body, 12 * k, 52 * k, 28 * k, TextAlign::Left,
           hex(0x5a6478));
    if (dimmed) roundedFill(p, b, 3, withAlpha(cabinet::kNight, kOverlayShade));
}

void paintInterstitial(Painter& p) {
    const Box b{0, 0, p.width(), p.height()};
    p.fill(
        0, 0, b.w, b.h, [](double, double) { return -1.0; },
        vertical(0, hex(0x2b8fd6), b.h, hex(0x5b2fb0)));
    sunburst(p, b.w / 2, b.h * 0.55, 20, withAlpha(cabinet::kWhite, 0.08f));
    // The header that says what this is.
    p.fill(
        0, 0, b.w, 64, [](double, double y) { return y - 64; }, solid(withAlpha(kAdPaper, 0.95f)));
    adBadge(p, {24, 14, 52, 36});
    p.text("Advertisement", Face::Body, 30, 92, 13, TextAlign::Left, kAdInk);
    p.text("Simulated", Face::Body, 20, b.w - 24, 22, TextAlign::Right, hex(0x5a6478));

    const Box card{180, 150, 600, 330};
    halo(p, card, 26, 18, withAlpha(cabinet::kBlack, 0.35f));
    roundedFill(p, card, 26, withAlpha(kAdPaper, 0.96f));
    p.centredText("YOUR AD HERE", Face::Title, 84, card.centreX(), card.y + 95, kAdInk);
    p.centredText("A full-screen advertisement would play now.", Face::Body, 22, card.centreX(),
                  card.y + 185, hex(0x3a4560));
    p.centredText("This build shows a stand-in: no network, no tracking.", Face::Body, 18,
                  card.centreX(), card.y + 222, hex(0x5a6478));
    p.centredText("Touch anywhere to close", Face::Body, 26, b.w / 2, 560, cabinet::kWhite);
}

}  // namespace art
