// A spot's states (free, marked, drawn, hit, and the crowned last ball on a miss and on a hit)
// told apart without colour: each pair differs clearly in grey and as a player with one kind of
// cone missing sees them (protanopia, deuteranopia, tritanopia), at the size an upright phone
// shows a spot, two pixels a CSS pixel. The sheet of the states in each vision is written to
// spot-states.png beside the test program (build/debug/tests/), to look at, and compared with
// the committed one.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "arrange/arrangement.h"
#include "art/paintings.h"
#include "core/game_state.h"
#include "core/layout.h"
#include "core/pictures.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/software_frame.h"
#include "render/game_look.h"
#include "tests/support/colour_vision.h"
#include "tests/support/reference_picture.h"

namespace {

using testing_support::Vision;

struct Look {
    const char* name;
    core::SpotState state;
    bool crowned;
};
constexpr std::array<Look, 6> kLooks{{{"free", core::SpotEmpty, false},
                                      {"marked", core::SpotMarked, false},
                                      {"drawn", core::SpotDrawn, false},
                                      {"hit", core::SpotHit, false},
                                      {"last, a miss", core::SpotDrawn, true},
                                      {"last, a hit", core::SpotHit, true}}};

constexpr float kScale = 2;
constexpr double kMargin = 6;  // room round each spot for the crown above it

struct Sheet {
    double spotW = 0, spotH = 0;
    SDL_Surface* picture = nullptr;  // ARGB8888: the looks in a row, as the game shows them
    // The pixels of look `i`, its crown's room included.
    SDL_Rect cell(std::size_t i) const {
        const double w = spotW + 2 * kMargin, h = spotH + 2 * kMargin;
        return {static_cast<int>(std::lround(i * w * kScale)), 0,
                static_cast<int>(std::lround(w * kScale)),
                static_cast<int>(std::lround(h * kScale))};
    }
};

// The board's spot 37 in each look at the size the upright phone shows it; with `numbers`
// false, the looks alone.
Sheet paintSheet(bool numbers = true) {
    const arrange::Arrangement tall = arrange::Arrangement::forArea(390, 844);
    const arrange::Rect spot =
        tall.box(arrange::Screen::Game, core::layout::spot(37), platform::Placement::InPlace, {});
    Sheet sheet{spot.w, spot.h};
    const double cellW = spot.w + 2 * kMargin, cellH = spot.h + 2 * kMargin;
    platform::sdl::SoftwareFrame frame(
        static_cast<int>(std::lround(cellW * kLooks.size() * kScale)),
        static_cast<int>(std::lround(cellH * kScale)));
    render::GameLook look(frame.renderer());
    look.arrange(tall);
    look.setScale(kScale);
    SDL_SetRenderDrawColor(frame.renderer(), 4, 6, 20, 255);
    SDL_RenderClear(frame.renderer());
    SDL_RenderSetScale(frame.renderer(), kScale, kScale);
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        const SDL_FRect box{static_cast<float>(i * cellW + kMargin), static_cast<float>(kMargin),
                            static_cast<float>(spot.w), static_cast<float>(spot.h)};
        if (numbers)
            look.pictures().draw(core::spotPicture(37), kLooks[i].state, box);
        else
            look.pictures().draw(art::kSpotLookPicture, kLooks[i].state + art::kSpotFitted, box);
        if (kLooks[i].crowned) look.pictures().draw(core::pictureId(core::Picture::Crown), 0, box);
    }
    sheet.picture = SDL_ConvertSurfaceFormat(frame.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
    return sheet;
}

// Mean difference (0 to 255, over the three channels) of two looks' pixels in one picture.
double meanDifference(SDL_Surface* s, const SDL_Rect& a, const SDL_Rect& b) {
    double sum = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const auto px = [&](const SDL_Rect& r) {
                return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                       (r.y + y) * s->pitch)[r.x + x];
            };
            const Uint32 p = px(a), q = px(b);
            for (int shift : {0, 8, 16})
                sum += std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                static_cast<int>((q >> shift) & 0xFF));
        }
    return sum / (3.0 * a.w * a.h);
}

// The sheet in every vision, one above the other: as seen, then grey and the three.
SDL_Surface* stacked(SDL_Surface* seen) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
        0, seen->w, seen->h * static_cast<int>(1 + testing_support::kVisions.size()), 32,
        SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect at{0, 0, seen->w, seen->h};
    SDL_BlitSurface(seen, nullptr, out, &at);
    for (Vision v : testing_support::kVisions) {
        at.y += seen->h;
        SDL_Surface* s = testing_support::seenPicture(v, seen);
        SDL_BlitSurface(s, nullptr, out, &at);
        SDL_FreeSurface(s);
    }
    return out;
}

TEST(SpotVision, EveryPairOfStatesDiffersInGreyAndInEachColourDeficiency) {
    platform::sdl::SdlSession session{0};
    const Sheet sheet = paintSheet();
    ASSERT_NE(sheet.picture, nullptr);
    // Out of 255 on average over the spot and its crown's room; the closest pair, a hit with
    // and without its crown, differs by about 24 in every vision.
    constexpr double kClearlyDifferent = 10;
    for (Vision v : testing_support::kVisions) {
        SDL_Surface* seen = testing_support::seenPicture(v, sheet.picture);
        for (std::size_t a = 0; a < kLooks.size(); ++a)
            for (std::size_t b = a + 1; b < kLooks.size(); ++b)
                EXPECT_GT(meanDifference(seen, sheet.cell(a), sheet.cell(b)), kClearlyDifferent)
                    << testing_support::visionName(v) << ": " << kLooks[a].name << " and "
                    << kLooks[b].name;
        SDL_FreeSurface(seen);
    }
    SDL_Surface* all = stacked(sheet.picture);
    // Beside the test program, in the build's folder.
    const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    IMG_SavePNG(all, (beside / "spot-states.png").c_str());
    testing_support::expectLikeReference("spot-states", all);
    SDL_FreeSurface(all);
    SDL_FreeSurface(sheet.picture);
}

// The number on each look against the look behind it (WCAG 2, as the screens' texts): the
// median of the look under the number's ink, against the ink's core.
TEST(SpotVision, TheNumberReadsOnEveryLook) {
    platform::sdl::SdlSession session{0};
    const Sheet with = paintSheet(true), without = paintSheet(false);
    const auto at = [](SDL_Surface* s, int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                               y * s->pitch)[x];
    };
    const auto lum = [](Uint32 p) {
        return testing_support::luminance(static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8),
                                          static_cast<Uint8>(p));
    };
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        const SDL_Rect c = with.cell(i);
        std::vector<double> behind, ink;
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) {
                const double a = lum(at(with.picture, x, y)), b = lum(at(without.picture, x, y));
                if (std::abs(a - b) < 0.02) continue;
                behind.push_back(b);
                ink.push_back(a);
            }
        ASSERT_GT(behind.size(), 20u) << kLooks[i].name;
        std::sort(behind.begin(), behind.end());
        // The ink's core: the fifth of its pixels furthest from the look, the glyphs' insides.
        const double back = behind[behind.size() / 2];
        std::sort(ink.begin(), ink.end(),
                  [&](double a, double b) { return std::abs(a - back) > std::abs(b - back); });
        const double core = ink[ink.size() / 10];
        // Under 24 CSS px on a phone: 4.5 to 1.
        EXPECT_GE(testing_support::contrastRatio(core, back), 4.5)
            << kLooks[i].name << ": the number at " << testing_support::contrastRatio(core, back)
            << ":1";
    }
    SDL_FreeSurface(with.picture);
    SDL_FreeSurface(without.picture);
}

}  // namespace
