// The surround: on an output of another shape than the layout's, each screen's backdrop goes on
// beyond the layout's edges, meeting it without a seam, painted once and then only copied.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/pictures.h"
#include "platform/sdl/layout_fit.h"
#include "platform/sdl/software_frame.h"
#include "render/game_look.h"

namespace {

using core::Picture;
using core::pictureId;

struct TextLibrary {
    TextLibrary() { TTF_Init(); }
    ~TextLibrary() { TTF_Quit(); }
};

// An output with the layout at one pixel a unit inside it, placed as the window places it.
class Output {
public:
    Output(int width, int height) : frame_(width, height) {
        place(platform::sdl::fitLayout(width, height, 960, 640));
        look_.setScale(1);
    }
    void place(const platform::sdl::LayoutFit& fit) {
        SDL_RenderSetScale(frame_.renderer(), 1, 1);
        SDL_RenderSetViewport(frame_.renderer(), &fit.box);
    }
    render::GameLook& look() { return look_; }
    // One frame that draws `picture` over the whole layout (or nothing when below 0) and a spot.
    void show(int picture) {
        look_.beginFrame();
        if (picture >= 0) look_.canvas().sprite(picture, 0, 0, 0, 960, 640);
        look_.canvas().sprite(core::spotPicture(1), 0, 300, 150, 60, 55);
        look_.finishFrame(true);
        look_.endFrame();
    }
    SDL_Color at(int x, int y) const {
        const SDL_Surface* s = frame_.surface();
        const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGB(p, s->format, &c.r, &c.g, &c.b);
        return c;
    }
    // How many colours the rectangle holds.
    std::size_t colours(const SDL_Rect& r) const {
        std::set<int> seen;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const SDL_Color c = at(x, y);
                seen.insert(c.r << 16 | c.g << 8 | c.b);
            }
        return seen.size();
    }

private:
    TextLibrary text_;
    platform::sdl::SoftwareFrame frame_;
    render::GameLook look_{frame_.renderer()};
};

int difference(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The two screens' backgrounds have nothing but backdrop along their outer edges.
const int kBackdrops[] = {pictureId(Picture::LobbyBackground), pictureId(Picture::GameBackground)};

TEST(Surround, ContinuesEachBackdropBesideTheLayoutWithoutASeam) {
    for (int picture : kBackdrops) {
        SCOPED_TRACE(picture);
        Output out(1200, 640);  // the layout from x = 120 to 1080
        out.show(picture);
        // Glow, rays and floor, not a band of one colour.
        EXPECT_GT(out.colours({0, 0, 120, 640}), 40u);
        EXPECT_GT(out.colours({1080, 0, 120, 640}), 40u);
        // Across each edge the picture changes no more than between two columns inside it.
        int across = 0, inside = 0;
        for (int y = 0; y < 640; ++y) {
            across += difference(out.at(119, y), out.at(120, y));
            inside += difference(out.at(120, y), out.at(121, y));
            across += difference(out.at(1080, y), out.at(1079, y));
            inside += difference(out.at(1079, y), out.at(1078, y));
        }
        EXPECT_LE(across, inside + 640) << "one level a row at most";
        // The chrome floor runs on to the screen's sides, gold line and all.
        const SDL_Color floor = out.at(119, 636);
        EXPECT_LE(difference(out.at(2, 636), floor), 6);
    }
}

TEST(Surround, ContinuesEachBackdropAboveAndBelowTheLayout) {
    for (int picture : kBackdrops) {
        SCOPED_TRACE(picture);
        Output out(960, 800);  // the layout from y = 80 to 720
        out.show(picture);
        EXPECT_GT(out.colours({0, 0, 960, 80}), 40u) << "rays above";
        EXPECT_GT(out.colours({0, 720, 960, 80}), 10u) << "the floor's base fading below";
        int across = 0, inside = 0;
        for (int x = 0; x < 960; ++x) {
            across += difference(out.at(x, 79), out.at(x, 80));
            inside += difference(out.at(x, 80), out.at(x, 81));
            across += difference(out.at(x, 720), out.at(x, 719));
            inside += difference(out.at(x, 719), out.at(x, 718));
        }
        EXPECT_LE(across, inside + 960);
        // The base starts in the floor's own colour and darkens into the night.
        const SDL_Color night{7, 11, 36, 255};
        EXPECT_LE(difference(out.at(480, 720), out.at(480, 719)), 6);
        EXPECT_LT(difference(out.at(480, 799), night), difference(out.at(480, 720), night));
    }
}

TEST(Surround, IsPaintedOnceForEachBackdropAndPlaceThenCopied) {
    Output out(1200, 640);
    const int lobby = pictureId(Picture::LobbyBackground);
    const int game = pictureId(Picture::GameBackground);
    out.show(lobby);
    auto painted = [&] { return out.look().surround().painted(); };
    EXPECT_EQ(painted(), 2u);  // left and right
    out.show(lobby);
    out.show(lobby);
    EXPECT_EQ(painted(), 2u);
    out.show(game);
    EXPECT_EQ(painted(), 4u);
    out.show(lobby);
    EXPECT_EQ(painted(), 4u) << "the lobby's is kept while the place stays";
    // A new place (the window resized) paints it again, for that place.
    out.place(platform::sdl::fitLayout(1100, 640, 960, 640));
    out.show(lobby);
    EXPECT_EQ(painted(), 6u);
}

TEST(Surround, AFrameWithoutABackdropHasThePlainColourAround) {
    Output out(1200, 640);
    out.show(pictureId(Picture::LobbyBackground));
    out.show(-1);
    for (const SDL_Color c : {out.at(0, 0), out.at(119, 320), out.at(1199, 639)}) {
        EXPECT_EQ(c.r, 4);
        EXPECT_EQ(c.g, 6);
        EXPECT_EQ(c.b, 20);
    }
}

}  // namespace
