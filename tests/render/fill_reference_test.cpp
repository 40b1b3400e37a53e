// Whole screens of other shapes than the layout's, as the window and the page draw them: a phone
// held sideways (19.5:9), a tablet (4:3) and a phone whose notch and home bar are kept clear.
// The layout is fitted and centred in the safe area and the screen's backdrop fills the rest.
// The browser tests compare the page with the same pictures.
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "ads/ad_overlay.h"
#include "platform/sdl/layout_fit.h"
#include "platform/sdl/software_frame.h"
#include "render/game_look.h"
#include "tests/support/game_fixture.h"
#include "tests/support/reference_picture.h"

namespace {

using platform::sdl::Insets;
using testing_support::GameFixture;

struct TextLibrary {
    TextLibrary() {
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
    }
    ~TextLibrary() { TTF_Quit(); }
};

// The game on an output of `width` x `height` pixels, drawn as the window draws a frame.
struct FilledScreen : GameFixture {
    FilledScreen(int width, int height, const Insets& safe = {})
        : frame(width, height), fit(platform::sdl::fitLayout(width, height, 960, 640, safe)) {
        SDL_RenderSetViewport(frame.renderer(), &fit.box);
        SDL_RenderSetScale(frame.renderer(), fit.scale, fit.scale);
        look.setScale(fit.scale);
        s().music = 1;
        openLobby();
    }
    // The frame after the current one.
    SDL_Surface* shoot() {
        look.beginFrame();
        world.scene.runFrame(&look.canvas());
        look.drawAds(ads, ads::overlayUp(world));
        look.finishFrame(true);
        look.endFrame();
        return frame.surface();
    }

    TextLibrary text;  // before the look's fonts, and closed after them
    platform::sdl::SoftwareFrame frame;
    platform::sdl::LayoutFit fit;
    render::GameLook look{frame.renderer()};
};

TEST(FilledScreens, LobbyOnAPhoneHeldSideways) {
    FilledScreen t(844, 390);
    testing_support::expectLikeReference("fill-phone-lobby", t.shoot());
}

TEST(FilledScreens, GameScreenOnATablet) {
    FilledScreen t(1024, 768);
    t.enterGameScreen();
    testing_support::expectLikeReference("fill-tablet-game", t.shoot());
}

TEST(FilledScreens, LobbyOnAPhoneWithANotch) {
    // A notch on the left and a home bar below, in the page's pixels.
    FilledScreen t(844, 390, {47, 0, 47, 21});
    testing_support::expectLikeReference("fill-notch-lobby", t.shoot());
}

}  // namespace
