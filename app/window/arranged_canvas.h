#pragma once
#include <string_view>

#include "app/lib/arranged_view.h"
#include "render/game_look.h"

namespace app {

// The look's canvas for one frame of the game, which tells the look the table of the
// arrangement the screen shown takes as the frame's drawing begins: a screen that changed in
// the frame's input phase is drawn in its own table from its first frame.
class ArrangedCanvas final : public platform::Canvas {
public:
    ArrangedCanvas(render::GameLook& look, const core::World& world) : look_(look), world_(world) {
        look_.showScreen(arrangedScreen(world_));
    }
    void sprite(int picture, int frame, double x, double y, double w, double h) override {
        show();
        look_.canvas().sprite(picture, frame, x, y, w, h);
    }
    void text(std::string_view text, double x, double y, platform::Color color,
              platform::Align align, platform::FontSize size) override {
        show();
        look_.canvas().text(text, x, y, color, align, size);
    }
    void setPlacement(platform::Placement placement) override {
        show();
        look_.canvas().setPlacement(placement);
    }
    void setCardColumns(double x) override {
        show();
        look_.canvas().setCardColumns(x);
    }

private:
    void show() {
        if (shown_) return;
        look_.showScreen(arrangedScreen(world_));
        shown_ = true;
    }
    render::GameLook& look_;
    const core::World& world_;
    bool shown_ = false;
};

}  // namespace app
