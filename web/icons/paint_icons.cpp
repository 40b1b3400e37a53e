// Paints the web app's icons with the game's own art: the hit spot of the last number drawn,
// under its crown, on the cabinet's night-blue glass.
//   keno_web_icons FOLDER
// writes icon-192.png and icon-512.png (a rounded plate, for launchers that show the icon as
// it is), icon-maskable-512.png (glass to the edges, the spot inside the middle 60%, which
// every mask shape keeps) and icon-48.png, the same plate for the browser's tab: 16 points at
// three pixels a point, a fifteenth of the 192's bytes on a first visit. It also paints
// sign.jpg, the KENO marquee the page's own screens show (loading, another tab, the thanks)
// before the program runs: the lobby's sign, lit, on the page's night blue. A JPEG of it is a
// third of the PNG's bytes (18 KB against 52 KB), and the sign has no clear part to lose.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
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

// Lays `picture` over `target` with its top left corner at (x, y) pixels. Both hold straight
// alpha; the sum is worked out exactly, so an opaque target stays opaque (SDL's blend rounds
// the alpha down and leaves the picture's box a little see-through).
void place(SDL_Surface* target, const art::Painter& picture, int x, int y) {
    SDL_LockSurface(target);
    auto* pixels = static_cast<Uint8*>(target->pixels);
    for (int j = 0; j < picture.pixelHeight(); ++j) {
        if (y + j < 0 || y + j >= target->h) continue;
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + (y + j) * target->pitch);
        for (int i = 0; i < picture.pixelWidth(); ++i) {
            if (x + i < 0 || x + i >= target->w) continue;
            const std::uint32_t over = picture.pixel(i, j);
            std::uint32_t& under = row[x + i];
            const double a = (over >> 24) / 255.0;
            const double b = (under >> 24) / 255.0 * (1 - a);
            const double out = a + b;
            if (out <= 0) continue;
            std::uint32_t mixed = static_cast<std::uint32_t>(std::lround(out * 255)) << 24;
            for (int shift : {16, 8, 0}) {
                const double channel =
                    (((over >> shift) & 0xFF) * a + ((under >> shift) & 0xFF) * b) / out;
                mixed |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
            }
            under = mixed;
        }
    }
    SDL_UnlockSurface(target);
}

// Clears what lies wholly outside the rounded tile of `radius` on `units` square: the rays of
// the glass reach past the tile into its corners, which must stay transparent.
void clearOutsideTile(SDL_Surface* icon, double units, double radius) {
    const double scale = icon->w / units;
    SDL_LockSurface(icon);
    for (int j = 0; j < icon->h; ++j) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(icon->pixels) + j * icon->pitch);
        for (int i = 0; i < icon->w; ++i) {
            const double d =
                art::roundedBox((i + 0.5) / scale, (j + 0.5) / scale, 0, 0, units, units, radius);
            if (d * scale >= 0.5) row[i] = 0;  // as the painter's edges: no cover at all
        }
    }
    SDL_UnlockSurface(icon);
}

// The icon, `size` pixels square: the plate fills it whole when `fullBleed`, else it is a
// rounded tile; the crowned spot spans about `spotShare` of the width, at a scale that puts
// the crown's cell on whole pixels, so the spot and its frame meet exactly.
SurfacePtr paintIcon(art::FontShelf& fonts, int size, bool fullBleed, double spotShare) {
    namespace cabinet = art::cabinet;
    constexpr double kUnits = 100;
    constexpr double kTileRadius = 20;
    art::Painter plate(kUnits, kUnits, size / kUnits, fonts);
    const art::Box whole{0, 0, kUnits, kUnits};
    const auto glass = art::radial(50, 38, 80, art::hex(0x243a9c), cabinet::kNight);
    if (fullBleed) {
        plate.fill(
            0, 0, kUnits, kUnits, [](double, double) { return -1.0; }, glass);
    } else {
        art::roundedFill(plate, whole, kTileRadius, glass);
        art::goldRim(plate, whole, kTileRadius, 2.5);
    }
    art::sunburst(plate, 50, 50, 20, art::withAlpha(art::hex(0x6f8cff), 0.08f));
    SurfacePtr icon = surfaceOf(plate);
    if (!fullBleed) clearOutsideTile(icon.get(), kUnits, kTileRadius);

    // The spot in the layout's units; the crown's picture has room for its halo on every side.
    const double width = core::layout::kSpotWidth;
    const double height = core::layout::kSpotHeight;
    const double rise = art::kCrownRise;
    const double risePixels = std::round(rise * size * spotShare / width);
    const double scale = risePixels / rise;
    const int margin = static_cast<int>(risePixels);
    const int left = static_cast<int>((size - width * scale) / 2);
    const int spotTop = static_cast<int>((size - (height + rise) * scale) / 2) + margin;
    art::Painter look(width, height, scale, fonts);
    art::paintSpotLook(look, core::SpotHit);
    place(icon.get(), look, left, spotTop);
    art::Painter number(width, height, scale, fonts);
    art::paintSpotNumber(number, 8);
    place(icon.get(), number, left, spotTop);
    art::Painter crown(width + 2 * rise, height + 2 * rise, scale, fonts);
    art::paintCrown(crown, art::Box{rise, rise, width, height});
    place(icon.get(), crown, left - margin, spotTop - margin);
    return icon;
}

// The lobby's marquee on the night blue, `pixelsWide` across, its glow included; the page shows
// it at half that in CSS pixels.
SurfacePtr paintSign(art::FontShelf& fonts, int pixelsWide) {
    constexpr double kGlow = 10;
    const art::Box sign{kGlow, kGlow, 440, 130};
    art::Painter p(sign.w + 2 * kGlow, sign.h + 2 * kGlow, pixelsWide / (sign.w + 2 * kGlow),
                   fonts);
    p.fill(
        0, 0, p.width(), p.height(), [](double, double) { return -1.0; },
        art::solid(art::cabinet::kNight));
    art::paintMarquee(p, sign, "KENO", 112);
    return surfaceOf(p);
}

bool save(SDL_Surface* picture, const std::string& path) {
    const bool jpeg = path.ends_with(".jpg");
    if ((jpeg ? IMG_SaveJPG(picture, path.c_str(), 82) : IMG_SavePNG(picture, path.c_str())) == 0)
        return true;
    std::fprintf(stderr, "%s: %s\n", path.c_str(), SDL_GetError());
    return false;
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
             {Icon{"icon-48.png", 48, false, 0.72}, Icon{"icon-192.png", 192, false, 0.72},
              Icon{"icon-512.png", 512, false, 0.72},
              Icon{"icon-maskable-512.png", 512, true, 0.56}}) {
            const SurfacePtr picture = paintIcon(fonts, icon.size, icon.fullBleed, icon.spotShare);
            if (!save(picture.get(), std::string(argv[1]) + "/" + icon.name)) failed = 1;
        }
        // Shown at most 300 CSS pixels wide, at two pixels a point.
        const SurfacePtr sign = paintSign(fonts, 600);
        if (!save(sign.get(), std::string(argv[1]) + "/sign.jpg")) failed = 1;
    }
    TTF_Quit();
    SDL_Quit();
    return failed;
}
