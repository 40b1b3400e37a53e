// Paints the web app's icons with the game's own art: the hit spot of the last number drawn,
// under its crown, on the cabinet's night-blue glass.
//   keno_web_icons FOLDER
// writes icon-192.png and icon-512.png (a rounded plate, for launchers that show the icon as
// it is) and icon-maskable-512.png (glass to the edges, the spot inside the middle 60%, which
// every mask shape keeps).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <memory>
#include <string>

#include "art/cabinet_colours.h"
#include "art/ornaments.h"
#include "art/paintings.h"
#include "core/game_state.h"
#include "core/layout.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr surfaceOf(const art::Painter& p) {
    return {p.toSurface(), &SDL_FreeSurface};
}

// Draws `picture` over `target` with its top left corner at (x, y) pixels.
void place(SDL_Surface* target, const art::Painter& picture, int x, int y) {
    const SurfacePtr s = surfaceOf(picture);
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y, s->w, s->h};
    SDL_BlitSurface(s.get(), nullptr, target, &at);
}

// The icon, `size` pixels square: the plate fills it whole when `fullBleed`, else it is a
// rounded tile; the crowned spot spans `spotShare` of the width.
SurfacePtr paintIcon(art::FontShelf& fonts, int size, bool fullBleed, double spotShare) {
    namespace cabinet = art::cabinet;
    constexpr double kUnits = 100;
    art::Painter plate(kUnits, kUnits, size / kUnits, fonts);
    const art::Box whole{0, 0, kUnits, kUnits};
    const auto glass = art::radial(50, 38, 80, art::hex(0x243a9c), cabinet::kNight);
    if (fullBleed) {
        plate.fill(
            0, 0, kUnits, kUnits, [](double, double) { return -1.0; }, glass);
    } else {
        art::roundedFill(plate, whole, 20, glass);
        art::goldRim(plate, whole, 20, 2.5);
    }
    art::sunburst(plate, 50, 50, 20, art::withAlpha(art::hex(0x6f8cff), 0.08f));
    SurfacePtr icon = surfaceOf(plate);

    // The spot and its crown in the layout's units, scaled to the share of the icon.
    const double width = core::layout::kSpotWidth;
    const double height = core::layout::kSpotHeight + art::kCrownRise;
    const double scale = size * spotShare / width;
    const int left = static_cast<int>((size - width * scale) / 2);
    const int top = static_cast<int>((size - height * scale) / 2);
    const int spotTop = top + static_cast<int>(art::kCrownRise * scale);
    art::Painter look(width, core::layout::kSpotHeight, scale, fonts);
    art::paintSpotLook(look, core::SpotHit);
    place(icon.get(), look, left, spotTop);
    art::Painter number(width, core::layout::kSpotHeight, scale, fonts);
    art::paintSpotNumber(number, 8);
    place(icon.get(), number, left, spotTop);
    art::Painter crown(width, height, scale, fonts);
    art::paintCrown(crown);
    place(icon.get(), crown, left, top);
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    int failed = 0;
    {
        art::FontShelf fonts;
        struct Icon {
            const char* name;
            int size;
            bool fullBleed;
            double spotShare;
        };
        for (const Icon& icon :
             {Icon{"icon-192.png", 192, false, 0.72}, Icon{"icon-512.png", 512, false, 0.72},
              Icon{"icon-maskable-512.png", 512, true, 0.56}}) {
            const SurfacePtr picture = paintIcon(fonts, icon.size, icon.fullBleed, icon.spotShare);
            const std::string path = std::string(argv[1]) + "/" + icon.name;
            if (IMG_SavePNG(picture.get(), path.c_str()) != 0) {
                std::fprintf(stderr, "%s: %s\n", path.c_str(), SDL_GetError());
                failed = 1;
            }
        }
    }
    TTF_Quit();
    SDL_Quit();
    return failed;
}
