// Headless pictures of the HOT / COLD card on a phone held upright (390 x 844) and sideways
// (844 x 390) at two pixels a unit, and of the statistics' card with its HOT / COLD button,
// compared with the committed pictures in tests/render/reference/ (KENO_UPDATE_REFERENCES=1
// writes them anew).
#include <gtest/gtest.h>

#include <string>

#include "extras/additions.h"
#include "extras/hot_cold_panel.h"
#include "render/headless_picture.h"
#include "screens/panels.h"
#include "screens/stats_panel.h"
#include "tests/support/game_fixture.h"
#include "tests/support/reference_picture.h"

namespace {

constexpr float kScale = 2;

// Draws of a fixed sequence, the same on every machine (not the game's random source).
extras::HotColdCounts countsOf(int draws) {
    extras::HotColdCounts counts;
    std::uint32_t state = 12345;
    for (int d = 0; d < draws; ++d) {
        std::array<bool, core::kSpots + 1> used{};
        extras::Draw draw{};
        for (int& ball : draw) {
            do {
                state = state * 1664525u + 1013904223u;
                ball = static_cast<int>(((state >> 16) * core::kSpots) >> 16) + 1;
            } while (used[static_cast<std::size_t>(ball)]);
            used[static_cast<std::size_t>(ball)] = true;
        }
        extras::addDraw(counts, draw);
    }
    return counts;
}

struct HotColdPictures : testing_support::GameFixture {
    HotColdPictures() {
        s().music = 1;
        // The card and its counts alone: the other additions' controls are theirs to picture.
        world.additions = &additions;
        screens::registerPanel(
            screens::PanelKind::HotCold,
            [](core::World& w) -> screens::Panel* {
                return &w.scene.create<extras::HotColdPanel>(0, 0, w);
            },
            core::Picture::PanelOpenStats);
        additions.hotCold.counts = countsOf(640);
        enterGameScreen();
    }
    // The table of panels is the program's: the other pictures of this program show the
    // game's own panels alone.
    ~HotColdPictures() {
        screens::registerPanel(screens::PanelKind::HotCold, nullptr, core::Picture::PanelOpenStats);
    }
    void shoot(const std::string& name, double width, double height) {
        render::HeadlessPicture picture(arrange::Arrangement::forArea(width, height), kScale);
        picture.showScreen(arrange::Screen::Game);
        picture.begin();
        world.scene.runFrame(&picture.canvas());
        picture.finish(ads, screens::screenCovered(world));
        testing_support::expectLikeReference(name, picture.surface());
    }
    core::Additions additions;
};

TEST(HotColdReferencePictures, CardUprightAndSideways) {
    HotColdPictures t;
    ASSERT_TRUE(screens::togglePanel(t.world, screens::PanelKind::HotCold));
    ASSERT_TRUE(t.world.scene.exists<extras::HotColdPanel>());
    t.shoot("tall-hot-cold", 390, 844);
    t.shoot("wide-hot-cold", 844, 390);
}

TEST(HotColdReferencePictures, StatisticsCardWithItsHotColdButton) {
    HotColdPictures t;
    t.tap(screens::panelOpenButtonBox(false, screens::PanelKind::Stats));
    ASSERT_TRUE(t.world.scene.exists<screens::StatsPanel>());
    t.shoot("tall-statistics-hot-cold", 390, 844);
    t.shoot("statistics-hot-cold", 960, 640);
}

}  // namespace
