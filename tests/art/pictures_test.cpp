// The pictures painted by code: every picture and frame of the game paints, the looks the
// player must tell apart differ also in grey, and the closed curtains hide the screen.
// With KENO_GALLERY=file.png the test also saves every picture in every frame to one sheet.
#include "core/pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "art/painter.h"
#include "art/paintings.h"
#include "art/picture_list.h"
#include "core/game_state.h"
#include "core/layout.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/software_frame.h"
#include "render/game_look.h"

namespace {

using core::Picture;

// One picture's pixels, row by row from the top left, each packed with alpha in the highest byte,
// then red, green and blue. The fixture's `paint` and `drawn` fill it; the tests either count
// alpha values straight from it or turn it into a list of levels for `meanDifference`.
struct Pixels {
    int w = 0, h = 0;
    std::vector<std::uint32_t> argb;
};

// A shift of 24 gives alpha, 16 red, 8 green and 0 blue: 0x80FF4000 with shift 16 gives 255.
float channel(std::uint32_t p, int shift) {
    return static_cast<float>((p >> shift) & 0xFF);
}

// The picture over black, as grey levels: how a player who sees no colour sees it.
std::vector<float> greyOverBlack(const Pixels& px) {
    std::vector<float> out;
    for (std::uint32_t p : px.argb) {
        const float a = channel(p, 24) / 255;
        // The weights add up to 1, so a level stays within 0 to 255. Opaque pure red gives about
        // 76, and at alpha 128 about 38; black behind it adds nothing.
        out.push_back(a *
                      (0.299f * channel(p, 16) + 0.587f * channel(p, 8) + 0.114f * channel(p, 0)));
    }
    return out;
}

// Both lists must come from pictures of one size and from the same conversion, since `b` is read
// by the indices of `a`. Empty lists divide zero by zero, and the resulting NaN fails every
// EXPECT_GT.
double meanDifference(const std::vector<float>& a, const std::vector<float>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

class ArtTest : public ::testing::Test {
protected:
    Pixels paint(int picture, int frame, double w, double h) {
        const art::Bleed b = art::bleed(picture);
        // The canvas is enlarged by the bleed on each side, so the returned width and height can
        // exceed `w` and `h`, and row 0 lies `b.top` above the picture's own box. A failed paint
        // is reported, but the pixels are still returned.
        art::Painter painter(w + b.left + b.right, h + b.top + b.bottom, 1, fonts);
        EXPECT_TRUE(art::paintPicture(painter, picture, frame)) << picture;
        Pixels px{painter.pixelWidth(), painter.pixelHeight(), {}};
        for (int y = 0; y < px.h; ++y)
            for (int x = 0; x < px.w; ++x) px.argb.push_back(painter.pixel(x, y));
        return px;
    }
    // A picture as the window shows it (a spot is its look with its number drawn over it).
    Pixels drawn(int picture, int frame, double w, double h) {
        platform::sdl::SoftwareFrame shot(static_cast<int>(w), static_cast<int>(h));
        render::GameLook look(shot.renderer());
        // Clearing to transparent rather than opaque black keeps alpha at zero wherever the sprite
        // leaves the frame untouched, so the tests can count what was drawn.
        SDL_SetRenderDrawColor(shot.renderer(), 0, 0, 0, 0);
        SDL_RenderClear(shot.renderer());
        look.canvas().sprite(picture, frame, 0, 0, w, h);
        SDL_Surface* s = shot.surface();
        Pixels px{s->w, s->h, {}};
        for (int y = 0; y < s->h; ++y) {
            // The pitch is in bytes and may be longer than the visible row, so the row's start is
            // found through a byte pointer and only `s->w` pixels are copied.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            px.argb.insert(px.argb.end(), row, row + s->w);
        }
        return px;
    }

    // Members are built in the order declared and destroyed in reverse, so the session is up
    // before the fonts and outlives them.
    platform::sdl::SdlSession session{0};
    art::FontShelf fonts;
};

bool isSpot(int picture) {
    return picture >= core::spotPicture(1) && picture <= core::spotPicture(core::kSpots);
}

// The same picture as its player sees it, colours and all.
std::vector<float> rgbOverBlack(const Pixels& px) {
    // Gives three levels per pixel where `greyOverBlack` gives one, so the two kinds of list can't
    // be compared with each other.
    std::vector<float> out;
    for (std::uint32_t p : px.argb) {
        const float a = channel(p, 24) / 255;
        for (int shift : {16, 8, 0}) out.push_back(a * channel(p, shift));
    }
    return out;
}

TEST_F(ArtTest, EveryPictureAndFramePaintsVisibly) {
    for (const art::PictureShape& s : art::allPictures()) {
        for (int f = 0; f < s.frames; ++f) {
            const Pixels px =
                isSpot(s.picture) ? drawn(s.picture, f, s.w, s.h) : paint(s.picture, f, s.w, s.h);
            int seen = 0;
            for (std::uint32_t p : px.argb) seen += channel(p, 24) > 0;
            // More than one pixel in fifty must have some alpha, however faint: a 100 by 100
            // picture needs at least 201.
            EXPECT_GT(seen, static_cast<int>(px.argb.size() / 50)) << s.name << " frame " << f;
        }
    }
}

TEST_F(ArtTest, FramesThatMeanDifferentThingsDifferInGrey) {
    // Mean grey-level difference out of 255: a spot's states, a button's enabled and disabled
    // looks, a selected denomination and the sound setting stand far apart; the speed
    // settings differ by their number and chevrons.
    const double kClearlyDifferent = 8;
    const double kSpeedsDiffer = 3;
    for (const art::PictureShape& s : art::allPictures()) {
        // The two animations are left out because their neighbouring frames may be nearly alike;
        // AnimationsMoveFromFrameToFrame holds them to a lower limit.
        if (s.frames < 2 || s.picture == core::pictureId(Picture::BonusText) ||
            s.picture == core::pictureId(Picture::AdSpinner))
            continue;
        std::vector<std::vector<float>> looks;
        for (int f = 0; f < s.frames; ++f)
            looks.push_back(greyOverBlack(drawn(s.picture, f, s.w, s.h)));
        for (int a = 0; a < s.frames; ++a)
            for (int b = a + 1; b < s.frames; ++b)
                EXPECT_GT(meanDifference(looks[a], looks[b]),
                          s.picture == core::pictureId(Picture::SpeedPick) ? kSpeedsDiffer
                                                                           : kClearlyDifferent)
                    << s.name << " frames " << a << " and " << b;
    }
}

TEST_F(ArtTest, AnimationsMoveFromFrameToFrame) {
    for (auto [picture, frames] : {std::pair{Picture::BonusText, core::kBonusTextFrames},
                                   std::pair{Picture::AdSpinner, core::kSpinnerFrames}}) {
        const int id = core::pictureId(picture);
        const auto& shapes = art::allPictures();
        const auto s = std::find_if(shapes.begin(), shapes.end(),
                                    [id](const art::PictureShape& p) { return p.picture == id; });
        ASSERT_NE(s, shapes.end());
        // Compares neighbours only: four frames give 0-1, 1-2 and 2-3, and the step from the last
        // back to the first isn't checked.
        for (int f = 0; f + 1 < frames; ++f)
            EXPECT_GT(meanDifference(greyOverBlack(paint(id, f, s->w, s->h)),
                                     greyOverBlack(paint(id, f + 1, s->w, s->h))),
                      0.2)
                << s->name << " frame " << f;
    }
}

TEST_F(ArtTest, ClosedDoorsHideTheWholeScreenAndEachCurtainLooksItsOwn) {
    std::vector<std::vector<float>> curtains;
    for (auto [left, right] : {std::pair{Picture::BonusActivatedLeft, Picture::BonusActivatedRight},
                               std::pair{Picture::BonusLoseLeft, Picture::BonusLoseRight},
                               std::pair{Picture::BonusWinLeft, Picture::BonusWinRight}}) {
        std::vector<float> both;
        for (Picture door : {left, right}) {
            const Pixels px = paint(core::pictureId(door), 0, core::layout::kDoorWidth,
                                    core::layout::kDoorHeight);
            // A single pixel short of full alpha fails. The buffer includes any bleed, so an
            // unpainted margin around a door would count as well.
            int seeThrough = 0;
            for (std::uint32_t p : px.argb) seeThrough += channel(p, 24) < 255;
            EXPECT_EQ(seeThrough, 0) << core::pictureId(door);
            const auto colours = rgbOverBlack(px);
            // The halves are joined left then right, so each curtain is judged as a whole and the
            // lists have matching order.
            both.insert(both.end(), colours.begin(), colours.end());
        }
        curtains.push_back(both);
    }
    EXPECT_GT(meanDifference(curtains[0], curtains[1]), 10);
    EXPECT_GT(meanDifference(curtains[0], curtains[2]), 10);
    EXPECT_GT(meanDifference(curtains[1], curtains[2]), 10);
}

// The crown on a board's spot rises into the gap above the cell and no further: the spot of
// the row above shows whole.
TEST_F(ArtTest, TheCrownLeavesTheSpotAboveUncovered) {
    namespace layout = core::layout;
    const int crown = core::pictureId(Picture::Crown);
    const double rowGap = layout::kSpotRowY[1] - layout::kSpotRowY[0] - layout::kSpotHeight;
    const Pixels px = paint(crown, 0, layout::kSpotWidth, layout::kSpotHeight);
    // Row 0 is the top of the bleed, so these are the rows that reach past the gap. With a gap of
    // 10 and a bleed of 14.5, the first 5 must be empty; rounding up includes the partly covered
    // row. If the bleed fits the gap, there is nothing to check.
    const int clearRows = static_cast<int>(std::ceil(art::bleed(crown).top - rowGap));
    int covering = 0;
    for (int y = 0; y < clearRows; ++y)
        for (int x = 0; x < px.w; ++x) covering += channel(px.argb[y * px.w + x], 24) > 0;
    EXPECT_EQ(covering, 0);
    EXPECT_GT(art::bleed(crown).top, 0);  // it still stands above its cell
}

// Every picture in every frame on one sheet, to look at.
TEST_F(ArtTest, GallerySheet) {
    const char* path = std::getenv("KENO_GALLERY");
    if (!path) GTEST_SKIP() << "set KENO_GALLERY=file.png to save the sheet";
    constexpr int kWidth = 2000;
    constexpr double kGap = 10;
    constexpr double kLabel = 20;
    struct Placed {
        art::PictureShape shape;
        int frame;
        double x, y, scale;
    };
    // Positions are collected first and drawn later, because the sheet's height is known only once
    // the last row is laid out.
    std::vector<Placed> placed;
    double x = kGap, y = kGap + kLabel, rowHeight = 0;
    auto place = [&](const art::PictureShape& s, int f) {
        const double scale = s.w >= 480 ? 0.5 : 1.0;
        // Wraps before placing: at x = 1700 a board 650 wide takes 325 at half scale, ends at 2025
        // and so starts a new row at x = 10.
        if (x + s.w * scale > kWidth) {
            x = kGap;
            y += rowHeight + kGap + kLabel;
            rowHeight = 0;
        }
        placed.push_back({s, f, x, y, scale});
        x += s.w * scale + kGap;
        rowHeight = std::max(rowHeight, s.h * scale + art::bleed(s.picture).top);
    };
    for (const art::PictureShape& s : art::allPictures()) {
        const bool spot = s.picture >= core::spotPicture(1) && s.picture <= core::spotPicture(80);
        if (spot && s.picture != core::spotPicture(1)) continue;
        if (spot) {
            // The whole board in each look, as the board shows it.
            for (int f = 0; f < 4; ++f) {
                // The name "Spots" is what the drawing loop looks for to draw all the spots
                // instead of one sprite.
                art::PictureShape board{s.picture, 650, 400, 1, "Spots"};
                place(board, f);
            }
            continue;
        }
        for (int f = 0; f < s.frames; ++f) place(s, f);
    }
    const int height = static_cast<int>(y + rowHeight + kGap);
    platform::sdl::SoftwareFrame sheet(kWidth, height);
    render::GameLook look(sheet.renderer());
    SDL_SetRenderDrawColor(sheet.renderer(), 40, 40, 48, 255);
    SDL_RenderClear(sheet.renderer());
    for (const Placed& p : placed) {
        // Labels are drawn at full scale, so the scale left by the previous picture must be reset
        // first.
        SDL_RenderSetScale(sheet.renderer(), 1, 1);
        const std::string label = std::string(p.shape.name) + " " + std::to_string(p.frame);
        look.canvas().text(label, p.x, p.y - kLabel, {255, 255, 255, 255}, platform::Align::Left,
                           platform::FontSize::Small);
        SDL_RenderSetScale(sheet.renderer(), static_cast<float>(p.scale),
                           static_cast<float>(p.scale));
        // The renderer multiplies coordinates by the scale, so they are divided beforehand: x =
        // 500 at scale 0.5 is passed as 1000 and lands at 500.
        const double sx = p.x / p.scale, sy = p.y / p.scale;
        if (std::string(p.shape.name) == "Spots") {
            for (int k = 1; k <= core::kSpots; ++k) {
                const auto r = core::layout::spot(k);
                // Moves the board from its place in the layout to its place on the sheet: a spot
                // at (280, 128) would land exactly on the placed corner.
                look.canvas().sprite(core::spotPicture(k), p.frame, sx + r.x - 280, sy + r.y - 128,
                                     r.w, r.h);
            }
            continue;
        }
        // Lowered by the top bleed so that a part rising above the box, such as the crown's, stays
        // clear of the label.
        look.canvas().sprite(p.shape.picture, p.frame, sx, sy + art::bleed(p.shape.picture).top,
                             p.shape.w, p.shape.h);
    }
    ASSERT_TRUE(sheet.savePng(path)) << SDL_GetError();
}

}  // namespace
