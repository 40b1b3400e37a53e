// The plain bars of the statistics chart: flat colour with a light top edge, so a bar keeps
// its look at any length it is stretched to.
#include "art/cabinet_colours.h"
#include "art/paintings.h"

namespace art {

void paintPanelBar(Painter& p, int frame) {
    const double w = p.width(), h = p.height();
    const auto everywhere = [](double, double) { return -1.0; };
    switch (frame) {
        case 0:  // games counted: gold
            p.fill(0, 0, w, h, everywhere, vertical(0, cabinet::kGoldLight, h, cabinet::kGold));
            break;
        case 1:  // games expected: sky blue
            p.fill(0, 0, w, h, everywhere, vertical(0, hex(0xa8c8ff), h, cabinet::kSky));
            break;
        default:  // a grid line
            p.fill(0, 0, w, h, everywhere, solid(withAlpha(cabinet::kWhite, 0.22f)));
            break;
    }
}

}  // namespace art
