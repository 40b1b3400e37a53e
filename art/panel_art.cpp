// The extra screens over the lobby and the game screen: the shade over what is under them,
// their framed card, the plate of their own controls and the buttons that open them.
#include <string_view>

#include "art/cabinet_colours.h"
#include "art/paintings.h"

namespace art {

namespace {
constexpr int kLit = 1;
constexpr int kDisabled = 2;
constexpr double kCardRadius = 18;
constexpr Rgba kPlateColour = hex(0x2152a8);
constexpr Rgba kLitColour = hex(0xd9a114);
constexpr double kPlateShine = 0.12;

const char* openLabel(core::Picture picture) {
    switch (picture) {
        case core::Picture::PanelOpenRecall:
            return "RECALL";
        case core::Picture::PanelOpenHelp:
            return "HELP";
        case core::Picture::PanelOpenSettings:
            return "SETTINGS";
        case core::Picture::AutoButton:
            return "AUTO";
        default:
            return "STATS";
    }
}
}  // namespace

void paintPanelShade(Painter& p) {
    p.fill(
        0, 0, p.width(), p.height(), [](double, double) { return -1.0; },
        solid(withAlpha(cabinet::kNight, 0.78f)));
}

// Night blue glass in a gold rim, like the overlay's summary panel but plain inside, so text
// and a small board read well on it.
void paintPanelCard(Painter& p) {
    const Box card{6, 6, p.width() - 12, p.height() - 12};
    halo(p, card, kCardRadius, 6, withAlpha(cabinet::kBlack, 0.7f));
    roundedFill(p, card, kCardRadius,
                vertical(card.y, hex(0x1c2a78), card.bottom(), hex(0x0a1038)));
    goldRim(p, card, kCardRadius, 4);
}

void paintPanelButton(Painter& p, int frame) {
    const Box box{0, 0, p.width(), p.height()};
    // Deep enough, and with a soft enough shine, for the white labels drawn over it.
    buttonPlate(p, box, frame == kLit ? kLitColour : kPlateColour, frame != kDisabled, 8,
                kPlateShine);
}

void paintPanelOpen(Painter& p, core::Picture picture, bool lit) {
    const Box box{0, 0, p.width(), p.height()};
    buttonPlate(p, box, lit ? kLitColour : hex(0x1f8a8a), true, 8);
    const char* label = openLabel(picture);
    // A label as wide as the box's narrowest place takes a smaller type.
    const double size = std::string_view(label).size() > 6 ? 15 : 22;
    buttonLabel(p, label, size, box.centreX(), box.centreY(), true);
}

}  // namespace art
