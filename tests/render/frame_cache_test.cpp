// Frames drawn through the copy of the last frame: after any run of frames the output holds
// exactly, to the byte, what drawing the last frame directly gives, and a frame that changes
// one spot draws only around that spot again.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/pictures.h"
#include "platform/sdl/software_frame.h"
#include "render/game_look.h"

namespace {

using core::Picture;
using core::pictureId;

// An output larger than the layout, letterboxed on all sides. At one output pixel per unit:
// SDL's software renderer resamples a stretched copy differently when it is clipped, which a
// GPU's scissor does not, and the window draws through the copy only on a GPU's renderer.
constexpr int kOutWidth = 1000;
constexpr int kOutHeight = 700;

struct TextLibrary {
    TextLibrary() { TTF_Init(); }
    ~TextLibrary() { TTF_Quit(); }
};

// What a frame draws, on any canvas.
struct Scene {
    int spot7 = 0;
    int spot8 = 0;
    std::string credit = "CREDIT 5000";
    bool banner = true;
    bool crown = false;
    bool lastNumber = false;

    void draw(platform::Canvas& c) const {
        c.sprite(pictureId(Picture::GameBackground), 0, 0, 0, 960, 640);
        if (lastNumber) c.sprite(pictureId(Picture::Crown), 0, 40, 300, 60, 55);
        for (int k = 1; k <= 16; ++k) {
            const int state = k == 7 ? spot7 : k == 8 ? spot8 : 0;
            c.sprite(core::spotPicture(k), state, 300 + 65 * ((k - 1) % 8),
                     120 + 60 * ((k - 1) / 8), 60, 55);
        }
        // The crown reaches above its cell, over the spot of the row before.
        if (crown) c.sprite(pictureId(Picture::Crown), 0, 300 + 65 * 6, 180, 60, 55);
        c.text(credit, 120, 600, {255, 220, 90, 255}, platform::Align::Right,
               platform::FontSize::Medium);
        if (banner) c.sprite(pictureId(Picture::StartRoll), 0, 760, 580, 150, 50);
    }
};

class Output {
public:
    Output() : frame_(kOutWidth, kOutHeight) {
        SDL_RenderSetLogicalSize(frame_.renderer(), 960, 640);
        SDL_RenderSetIntegerScale(frame_.renderer(), SDL_TRUE);
        float scale = 1;
        SDL_RenderGetScale(frame_.renderer(), &scale, &scale);
        look_.setScale(scale);
    }
    render::GameLook& look() { return look_; }
    bool shown() const { return shown_; }
    void show(const Scene& scene) {
        look_.beginFrame();
        scene.draw(look_.canvas());
        shown_ = look_.finishFrame(false);
        look_.endFrame();
    }
    std::vector<Uint8> pixels() const {
        const SDL_Surface* s = frame_.surface();
        const auto* bytes = static_cast<const Uint8*>(s->pixels);
        return {bytes, bytes + static_cast<std::ptrdiff_t>(s->pitch) * s->h};
    }

private:
    TextLibrary text_;
    platform::sdl::SoftwareFrame frame_;
    render::GameLook look_{frame_.renderer()};
    bool shown_ = false;
};

// The same frame drawn straight to the output, with no copy in between.
std::vector<Uint8> drawnDirectly(Output& direct, const Scene& scene) {
    direct.show(scene);
    return direct.pixels();
}

TEST(FrameCache, EndsWithThePictureOfTheLastFrameDrawnDirectly) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"nothing changes", [](Scene&) {}},
        {"a spot changes its look", [](Scene& s) { s.spot7 = 2; }},
        {"two spots apart change", [](Scene& s) { s.spot7 = 1, s.spot8 = 3; }},
        {"a text grows shorter", [](Scene& s) { s.credit = "CREDIT 5"; }},
        {"a picture goes away", [](Scene& s) { s.banner = false; }},
        {"a picture that reaches out of its box comes", [](Scene& s) { s.crown = true; }},
        {"a text goes away", [](Scene& s) { s.credit.clear(); }},
        {"a picture comes early and the last text changes",
         [](Scene& s) { s.lastNumber = true, s.credit = "CREDIT 4999"; }},
    };
    Output direct;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene first;
        Scene second = first;
        c.change(second);
        Output cached;
        cached.look().cacheFrames();
        cached.show(first);
        cached.show(second);
        EXPECT_TRUE(cached.pixels() == drawnDirectly(direct, second));
        // And back again, as a blinking text or a picture shown and hidden does.
        cached.show(first);
        EXPECT_TRUE(cached.pixels() == drawnDirectly(direct, first));
    }
}

TEST(FrameCache, DrawsAgainOnlyWhatChanged) {
    Output cached;
    cached.look().cacheFrames();
    render::FrameCache& cache = cached.look().frameCache();
    Scene scene;
    cached.show(scene);  // the first frame goes straight to the output
    EXPECT_TRUE(cached.shown());
    EXPECT_EQ(cache.redrawnPixels(), 0);
    cached.show(scene);  // the next one makes the copy
    const std::int64_t whole = cache.redrawnPixels();
    EXPECT_GE(whole, std::int64_t{kOutWidth} * 600);

    cached.show(scene);
    EXPECT_EQ(cache.redrawnPixels(), 0);
    EXPECT_FALSE(cached.shown()) << "an unchanged frame needs no presenting";

    scene.spot7 = 2;
    cached.show(scene);
    EXPECT_TRUE(cached.shown());
    EXPECT_GT(cache.redrawnPixels(), 0);
    EXPECT_LT(cache.redrawnPixels(), whole / 50);  // one spot of the board, not the screen

    // A picture that comes early in the frame does not make all that follows it look changed.
    scene.lastNumber = true;
    scene.credit = "CREDIT 4999";
    cached.show(scene);
    EXPECT_GT(cache.redrawnPixels(), 0);
    EXPECT_LT(cache.redrawnPixels(), whole / 10);

    // The renderer lost its textures: the whole frame is drawn again, and right.
    cached.look().forget();
    cached.show(scene);
    EXPECT_EQ(cache.redrawnPixels(), whole);
    Output direct;
    EXPECT_TRUE(cached.pixels() == drawnDirectly(direct, scene));
}

}  // namespace
