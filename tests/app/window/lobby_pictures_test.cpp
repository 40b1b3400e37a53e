// The lobby's pictures painted while the window opens: the window's first frame of the lobby,
// drawn as the window draws it, takes every picture from the paint ahead and paints none
// itself, whatever the record shows and at a full screen's scale too, and its picture is the
// same to the byte as one painted in the frame.
#include "app/window/lobby_pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/window/arranged_canvas.h"
#include "core/denominations.h"
#include "platform/sdl/font_face.h"
#include "render/headless_picture.h"
#include "render/paint_ahead.h"
#include "tests/app/window/quiet_game.h"

namespace {

struct Record {
    const char* what;
    int denomination;  // index of the chosen button, -1 for the fresh record's
    bool soundOff;
    float scale;  // output pixels a unit (a full screen's)
};

// The lobby's first frame of a game on `record`, drawn as the window draws it.
std::vector<unsigned char> firstLobbyFrame(const Record& record, render::PaintAhead* ahead,
                                           std::size_t* paintedInFrame) {
    window_testing::QuietGame quiet;
    app::GameApp& game = quiet.game;
    game.start();
    core::GameState& s = game.world().s;
    if (record.denomination >= 0)
        s.denom = core::kDenominations[static_cast<std::size_t>(record.denomination)].cents;
    if (record.soundOff) s.music = 2;

    render::HeadlessPicture picture(arrange::Arrangement::cabinet(), record.scale);
    if (ahead) picture.look().pictures().paintAheadBy(ahead);
    picture.begin();
    app::ArrangedCanvas canvas(picture.look(), game.world());
    game.runFrame(&canvas);
    picture.finish(game.ads(), false);
    *paintedInFrame = picture.look().pictures().painted();
    const SDL_Surface* out = picture.surface();
    const auto* bytes = static_cast<const unsigned char*>(out->pixels);
    return {bytes, bytes + static_cast<std::size_t>(out->pitch) * static_cast<std::size_t>(out->h)};
}

// The fonts stay started while a paint ahead lives, as the window's session keeps them.
struct Fonts {
    Fonts() { started = platform::sdl::startFonts(); }
    ~Fonts() {
        if (started) platform::sdl::stopFonts();
    }
    bool started = false;
};

TEST(LobbyPictures, TheFirstFramePaintsNoneItselfAndLooksTheSameOnEveryRecord) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    Fonts fonts;
    ASSERT_TRUE(fonts.started);
    for (const Record& record :
         {Record{"fresh", -1, false, 1}, Record{"25 cents, sound off", 0, true, 1},
          Record{"$25, full screen at 1280 x 800", 6, false, 1.25f}}) {
        SCOPED_TRACE(record.what);
        std::size_t paintedAlone = 0, paintedWithAhead = 0;
        const auto alone = firstLobbyFrame(record, nullptr, &paintedAlone);
        render::PaintAhead ahead(app::lobbyPictures(), record.scale);
        const auto withAhead = firstLobbyFrame(record, &ahead, &paintedWithAhead);
        EXPECT_GT(paintedAlone, 10U);
        EXPECT_EQ(paintedWithAhead, 0U);
        EXPECT_EQ(ahead.taken(), paintedAlone);
        EXPECT_TRUE(alone == withAhead) << "the picture changed";
    }
}

TEST(PaintAhead, GivesEachPictureOnceAndOnlyAtItsSizeAndScale) {
    Fonts fonts;
    ASSERT_TRUE(fonts.started);
    render::PaintAhead ahead({{0, 0, 96, 72}, {22, 0, 220, 96}}, 1.5f);
    render::PaintedPicture got;
    EXPECT_FALSE(ahead.take({0, 0, 96, 72}, 1, got)) << "another scale";
    EXPECT_FALSE(ahead.take({0, 0, 96, 73}, 1.5f, got)) << "another size";
    EXPECT_FALSE(ahead.take({0, 1, 96, 72}, 1.5f, got)) << "another frame";
    ASSERT_TRUE(ahead.take({22, 0, 220, 96}, 1.5f, got));
    ASSERT_NE(got.surface, nullptr);
    EXPECT_EQ(got.surface->w, 330);
    EXPECT_EQ(got.surface->h, 144);
    SDL_FreeSurface(got.surface);
    EXPECT_FALSE(ahead.take({22, 0, 220, 96}, 1.5f, got)) << "taken twice";
    EXPECT_EQ(ahead.taken(), 1U);
}

}  // namespace
