// Headless pictures of autoplay on a phone held sideways and upright (two pixels a unit): its
// panel, and AUTO counting the games left, compared with the committed pictures in
// tests/render/reference/ (KENO_UPDATE_REFERENCES=1 writes them anew).
#include <gtest/gtest.h>

#include <string>

#include "render/headless_picture.h"
#include "tests/extras/played_game.h"
#include "tests/support/reference_picture.h"

namespace {

using testing_support::PlayedGame;

void shoot(PlayedGame& g, const std::string& name, double width, double height) {
    render::HeadlessPicture picture(arrange::Arrangement::forArea(width, height), 2);
    picture.showScreen(arrange::Screen::Game);
    picture.begin();
    g.game.runFrame(&picture.canvas());
    picture.finish(g.game.ads(), screens::screenCovered(g.world()));
    testing_support::expectLikeReference(name, picture.surface());
}

TEST(AutoplayPictures, ThePanelAndTheGamesLeftWideAndTall) {
    PlayedGame g(2);
    g.readyTicket(5);
    g.tap(core::added::kAuto);
    ASSERT_NE(screens::openPanel(g.world()), nullptr);
    shoot(g, "wide-autoplay", 844, 390);
    shoot(g, "tall-autoplay", 390, 844);
    screens::closePanel(g.world());
    g.startRun(25);
    g.showFrames(200);
    ASSERT_TRUE(g.running());
    shoot(g, "tall-autoplay-running", 390, 844);
}

}  // namespace
