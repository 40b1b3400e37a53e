// The layout's place on screens of every shape, and pointer positions taken through it: the
// mouse in window points, fingers as fractions of the whole output, presses on the surround
// ignored.
#include <gtest/gtest.h>

#include <optional>

#include "platform/sdl/layout_fit.h"
#include "platform/sdl/pointer_input.h"

namespace {

using platform::InputEvent;
using platform::sdl::fitLayout;
using platform::sdl::Insets;
using platform::sdl::LayoutFit;
using platform::sdl::PointerInput;
using Kind = InputEvent::Kind;

TEST(LayoutFit, ScalesToFitAndCentresInTheSafeArea) {
    struct Case {
        const char* what;
        int width, height;
        Insets safe;
        float scale;
        SDL_Rect box;
    };
    const Case cases[] = {
        {"the layout's own size", 960, 640, {}, 1, {0, 0, 960, 640}},
        {"twice its size", 1920, 1280, {}, 2, {0, 0, 1920, 1280}},
        // As SDL's logical size put it, so the window draws to the pixel as before.
        {"a 16:10 screen", 1280, 800, {}, 1.25f, {40, 0, 1200, 800}},
        {"a 19.5:9 phone at two pixels a point", 1688, 780, {}, 1.21875f, {259, 0, 1170, 780}},
        {"a 4:3 tablet", 1024, 768, {}, 1024 / 960.0f, {0, 43, 1024, 682}},
        {"a very tall window", 600, 1400, {}, 0.625f, {0, 500, 600, 400}},
        {"a notch on the left and a home bar",
         1688,
         780,
         {88, 0, 0, 42},
         738 / 640.0f,
         {88 + (1600 - 1107) / 2, 0, 1107, 738}},
        {"insets of fractional pixels are kept clear whole",
         981,
         641,
         {10.2, 0.5, 9.7, 0},
         1,
         {11, 1, 960, 640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LayoutFit fit = fitLayout(c.width, c.height, 960, 640, c.safe);
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.box.x, c.box.x);
        EXPECT_EQ(fit.box.y, c.box.y);
        EXPECT_EQ(fit.box.w, c.box.w);
        EXPECT_EQ(fit.box.h, c.box.h);
        EXPECT_EQ(fit.whole(), c.box.w == c.width && c.box.h == c.height);
        // The box stays inside the safe area.
        EXPECT_GE(fit.box.x, c.safe.left);
        EXPECT_LE(fit.box.x + fit.box.w, c.width - c.safe.right);
        EXPECT_GE(fit.box.y, c.safe.top);
        EXPECT_LE(fit.box.y + fit.box.h, c.height - c.safe.bottom);
    }
}

TEST(LayoutFit, InsetsLargerThanTheOutputStillLeaveALayout) {
    const LayoutFit fit = fitLayout(100, 80, 960, 640, {500, 500, 500, 500});
    EXPECT_GT(fit.scale, 0);
    EXPECT_GE(fit.box.w, 1);
    EXPECT_GE(fit.box.x, 0);
    EXPECT_LE(fit.box.x + fit.box.w, 100);
    EXPECT_LE(fit.box.y + fit.box.h, 80);
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A phone held sideways, 844 x 390 points at two pixels a point: the layout is 1170 x 780
// pixels, 259 pixels in from the left, 1.21875 pixels a unit.
struct Phone : testing::Test {
    Phone() { pointer.place(fitLayout(1688, 780, 960, 640), {2, 2}); }
    PointerInput pointer{960, 640};
};

void expectAt(const std::optional<InputEvent>& event, Kind kind, double x, double y) {
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->kind, kind);
    EXPECT_NEAR(event->x, x, 1e-3);
    EXPECT_NEAR(event->y, y, 1e-3);
}

TEST_F(Phone, MouseAndFingerLandAtTheSameLayoutPoint) {
    // The layout's centre is the output's: point (422, 195), or half of the output across.
    expectAt(pointer.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 422, 195)), Kind::Press, 480, 320);
    // Near the layout's top-left corner: point 130 is pixel 260, one pixel into the layout.
    expectAt(pointer.translate(mouseMotion(130, 0)), Kind::Move, 1 / 1.21875, 0);
    expectAt(pointer.translate(mouseButton(SDL_MOUSEBUTTONUP, 0, 0)), Kind::Release, 1 / 1.21875,
             0);

    // Play's centre, (480, 468) of the layout, as a finger: a fraction of the whole output.
    const float fx = static_cast<float>((259 + 480 * 1.21875) / 1688);
    const float fy = static_cast<float>(468 * 1.21875 / 780);
    expectAt(pointer.translate(finger(SDL_FINGERDOWN, fx, fy)), Kind::Press, 480, 468);
    expectAt(pointer.translate(finger(SDL_FINGERUP, fx, fy)), Kind::Release, 480, 468);
}

TEST_F(Phone, PressesOnTheSurroundAreIgnoredAndDoNotHoldThePointer) {
    struct Case {
        const char* what;
        SDL_Event down, up;
    };
    const Case cases[] = {
        {"a click left of the layout", mouseButton(SDL_MOUSEBUTTONDOWN, 60, 195),
         mouseButton(SDL_MOUSEBUTTONUP, 60, 195)},
        {"a click one point right of it", mouseButton(SDL_MOUSEBUTTONDOWN, 715, 100),
         mouseButton(SDL_MOUSEBUTTONUP, 715, 100)},
        {"a touch at the left edge of the screen", finger(SDL_FINGERDOWN, 0, 0.5f),
         finger(SDL_FINGERUP, 0, 0.5f)},
        {"a touch at the right edge", finger(SDL_FINGERDOWN, 1, 0.2f),
         finger(SDL_FINGERUP, 1, 0.2f)},
        {"a touch just left of the layout", finger(SDL_FINGERDOWN, 258.0f / 1688, 0.5f),
         finger(SDL_FINGERUP, 258.0f / 1688, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(pointer.translate(c.down).has_value());
        EXPECT_FALSE(pointer.down());
        EXPECT_FALSE(pointer.translate(c.up).has_value());
    }
    // The first press inside still counts.
    expectAt(pointer.translate(finger(SDL_FINGERDOWN, 0.5f, 0.5f)), Kind::Press, 480, 320);
}

TEST_F(Phone, ADragThatLeavesTheLayoutGoesOnToItsRelease) {
    ASSERT_TRUE(pointer.translate(finger(SDL_FINGERDOWN, 0.5f, 0.5f)));
    const auto out = pointer.translate(finger(SDL_FINGERMOTION, 0.02f, 0.5f));
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->kind, Kind::Move);
    EXPECT_LT(out->x, 0);
    expectAt(pointer.translate(finger(SDL_FINGERUP, 0.02f, 0.5f)), Kind::Release, out->x, out->y);
}

TEST(PointerFit, FollowsTheLayoutWhenTheWindowChanges) {
    PointerInput pointer(960, 640);
    // Before any fit: one point a unit, as in a window of the layout's size.
    expectAt(pointer.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)), Kind::Press, 100, 200);
    pointer.translate(mouseButton(SDL_MOUSEBUTTONUP, 100, 200));
    // Full screen at 1280 x 800: Play's centre is at (640, 585).
    pointer.place(fitLayout(1280, 800, 960, 640), {1, 1});
    expectAt(pointer.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 585)), Kind::Press, 480, 468);
}

}  // namespace

// The space fitted may be an arrangement's rather than the layout's: a phone's wide one is its
// safe area, 844 x 390 points with a notch's 47 on each side and 21 of home bar, at two pixels
// a point. The pointer maps into the arrangement's units, and a press on an inset (outside
// its space) is ignored.
TEST(PointerFit, MapsIntoTheUnitsOfTheArrangementFitted) {
    const LayoutFit fit = fitLayout(1688, 780, 750, 369, {94, 0, 94, 42});
    EXPECT_FLOAT_EQ(fit.scale, 2);
    EXPECT_EQ(fit.box.x, 94);
    EXPECT_EQ(fit.box.w, 1500);
    EXPECT_EQ(fit.box.h, 738);
    EXPECT_EQ(fit.spaceWidth, 750);
    PointerInput pointer(960, 640);
    pointer.place(fit, {2, 2});
    EXPECT_FALSE(pointer.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 100)));   // the notch
    EXPECT_FALSE(pointer.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 380)));  // the bar
    // 960 x 640 is no longer the edge: a point right of it in the arrangement counts.
    expectAt(pointer.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 796, 368)), Kind::Press, 749, 368);
    expectAt(pointer.translate(mouseButton(SDL_MOUSEBUTTONUP, 796, 368)), Kind::Release, 749, 368);
    // Fitted again the other way up (390 x 844 points, tall), the same point is outside.
    pointer.place(fitLayout(780, 1688, 390, 844), {2, 2});
    EXPECT_FALSE(pointer.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 796, 368)));
    expectAt(pointer.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 389, 843)), Kind::Press, 389, 843);
}
