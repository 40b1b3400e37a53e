// The free-play title: a marquee whose bulbs chase round its frame while a shine sweeps across
// the gold letters, one step per picture frame.
#include "art/cabinet_colours.h"
#include "art/paintings.h"

namespace art {

namespace {
constexpr int kChase = 3;  // every third bulb is lit, moving on one bulb per frame
constexpr double kShineWidth = 34;
}  // namespace

void paintBonusTitle(Painter& p, int frame) {
    const Box box{0, 0, p.width(), p.height()};
    const Box plate = box.inset(3);
    roundedFill(p, plate, 14,
                radial(plate.centreX(), plate.y, plate.w * 0.8, hex(0xb3172e), hex(0x3a040c)));
    goldRim(p, plate, 14, 4);
    bulbBorder(p, plate.inset(9), 19, 3, hex(0xffd27a),
               [frame](int i) { return (i + frame) % kChase == 0; });

    const double phase =
        static_cast<double>(frame % core::kBonusTextFrames) / core::kBonusTextFrames;
    const double shineX = -kShineWidth + phase * (plate.w + 2 * kShineWidth);
    auto letters = [&](double top, double size) {
        return [=](double x, double y) {
            const Rgba base = gold(top + size * 0.15, top + size * 0.95)(x, y);
            // A slanted band of light passing over the letters.
            const double d = std::abs((x + (y - top) * 0.4) - shineX) / kShineWidth;
            return shade(base, static_cast<float>(std::max(0.0, 1 - d) * 0.75));
        };
    };
    struct Line {
        const char* text;
        double size;
        double centreY;
    };
    for (const Line& line : {Line{"FREE PLAY", 40, 42}, Line{"BONUS", 46, 80}}) {
        const double top = line.centreY - p.ascent(Face::Title, line.size) +
                           p.capHeight(Face::Title, line.size) / 2;
        p.outlinedText(line.text, Face::Title, line.size, plate.centreX(), top + 2,
                       TextAlign::Centre, withAlpha(cabinet::kBlack, 0.7f),
                       withAlpha(cabinet::kBlack, 0.4f), 2.5);
        p.outlinedText(line.text, Face::Title, line.size, plate.centreX(), top, TextAlign::Centre,
                       cabinet::kGoldLight, hex(0x4a2600), 2);
        p.text(line.text, Face::Title, line.size, plate.centreX(), top, TextAlign::Centre,
               letters(top, line.size));
    }
}

}  // namespace art
