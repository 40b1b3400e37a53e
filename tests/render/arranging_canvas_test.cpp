// The top of the look's canvas chain: each picture goes on at the box its region shows it in,
// each text at its region's anchor and scale, by the placement of what draws it; the cabinet
// passes everything on as it comes.
#include "render/arranging_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/layout.h"

namespace {

namespace layout = core::layout;
using arrange::Arrangement;
using arrange::Screen;
using platform::Placement;

struct Drawn {
    bool isText;
    int picture;
    double x, y, w, h;
    float textScale;
};

class Recorder final : public platform::sdl::ScaledCanvas {
public:
    std::vector<Drawn> drawn;
    void sprite(int picture, int, double x, double y, double w, double h) override {
        drawn.push_back({false, picture, x, y, w, h, 0});
    }
    void scaledText(std::string_view, double x, double y, platform::Color, platform::Align,
                    platform::FontSize, float textScale) override {
        drawn.push_back({true, -1, x, y, 0, 0, textScale});
    }
};

void expectBox(const Drawn& d, const arrange::Rect& want) {
    EXPECT_NEAR(d.x, want.x, 1e-9);
    EXPECT_NEAR(d.y, want.y, 1e-9);
    EXPECT_NEAR(d.w, want.w, 1e-9);
    EXPECT_NEAR(d.h, want.h, 1e-9);
}

TEST(ArrangingCanvas, PassesTheCabinetOnAsItComes) {
    const Arrangement cabinet = Arrangement::cabinet();
    Recorder to;
    render::ArrangingCanvas canvas(to);
    canvas.arrange(cabinet);
    canvas.showScreen(Screen::Game);
    for (Placement placement : {Placement::InPlace, Placement::OverAll, Placement::Centred}) {
        to.drawn.clear();
        canvas.setPlacement(placement);
        canvas.sprite(7, 0, 12.5, 3.25, 60, 46);
        canvas.text("HIT", 284.5, 331, {}, platform::Align::Center, platform::FontSize::Small);
        ASSERT_EQ(to.drawn.size(), 2u);
        expectBox(to.drawn[0], {12.5, 3.25, 60, 46});
        EXPECT_EQ(to.drawn[1].x, 284.5);
        EXPECT_EQ(to.drawn[1].y, 331);
        EXPECT_EQ(to.drawn[1].textScale, 1.0f);
    }
}

TEST(ArrangingCanvas, PutsEachDrawingWhereItsRegionShowsIt) {
    struct Case {
        double width, height;
    };
    for (const Case c : {Case{844, 390}, Case{390, 844}, Case{667, 375}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const Arrangement a = Arrangement::forArea(c.width, c.height);
        ASSERT_NE(a.kind(), arrange::Kind::Cabinet);
        Recorder to;
        render::ArrangingCanvas canvas(to);
        canvas.arrange(a);
        canvas.showScreen(Screen::Game);

        // A spot in place: its own box on the board, whatever the board's shape.
        const layout::Rect spot = layout::spot(57);
        const arrange::Region* board = a.regionAtLayout(Screen::Game, {spot.x + 1, spot.y + 1});
        ASSERT_NE(board, nullptr);
        canvas.setPlacement(Placement::InPlace);
        canvas.sprite(3, 0, spot.x, spot.y, spot.w, spot.h);
        expectBox(to.drawn.back(), board->toScreen(spot));

        // A text at the anchor its region maps it to, at the region's scale.
        const arrange::Region* marked =
            a.regionAtLayout(Screen::Game, {layout::kMarkedBox.x + 10, layout::kMarkedBox.y + 5});
        ASSERT_NE(marked, nullptr);
        canvas.text("MARKED", layout::kMarkedBox.x + 10, layout::kMarkedBox.y + 4, {},
                    platform::Align::Left, platform::FontSize::Medium);
        const arrange::Point at =
            marked->toScreen(arrange::Point{layout::kMarkedBox.x + 10, layout::kMarkedBox.y + 4});
        EXPECT_NEAR(to.drawn.back().x, at.x, 1e-9);
        EXPECT_NEAR(to.drawn.back().y, at.y, 1e-9);
        EXPECT_FLOAT_EQ(to.drawn.back().textScale, static_cast<float>(marked->textScale));
        EXPECT_NE(to.drawn.back().textScale, 1.0f);

        // Over all: a door covers half of the area; its text at the whole's scale.
        canvas.setPlacement(Placement::OverAll);
        canvas.sprite(4, 0, 480, 0, 480, 640);
        expectBox(to.drawn.back(), {c.width / 2, 0, c.width / 2, c.height});
        canvas.text("BONUS", 480, 270, {}, platform::Align::Center, platform::FontSize::Huge);
        EXPECT_FLOAT_EQ(to.drawn.back().textScale, static_cast<float>(a.whole().textScale));

        // The placement holds until changed; the backdrop covers the whole area in any.
        canvas.setPlacement(Placement::InPlace);
        canvas.sprite(5, 0, 0, 0, layout::kWidth, layout::kHeight);
        expectBox(to.drawn.back(), {0, 0, c.width, c.height});
    }
}

}  // namespace
