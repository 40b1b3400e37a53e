#pragma once
#include "art/paintings.h"
#include "core/layout.h"
#include "platform/sdl/sdl_canvas.h"

namespace render {

// Passes a frame's drawing on to another canvas, noting the screen's backdrop on the way: the
// first picture drawn over the whole area (in the arrangement's units) that has a surround.
class BackdropSpotter final : public platform::sdl::ScaledCanvas {
public:
    explicit BackdropSpotter(platform::sdl::ScaledCanvas& to) : to_(&to) {}
    void passTo(platform::sdl::ScaledCanvas& to) { to_ = &to; }
    platform::sdl::ScaledCanvas& target() const { return *to_; }
    // The size of the area a backdrop covers (the layout's, until told).
    void setArea(double width, double height) {
        width_ = width;
        height_ = height;
    }

    void begin() { backdrop_ = -1; }
    // The backdrop's picture id, or -1 for a frame without one.
    int backdrop() const { return backdrop_; }

    void sprite(int picture, int frame, double x, double y, double w, double h) override {
        if (backdrop_ < 0 && x == 0 && y == 0 && w == width_ && h == height_ &&
            art::hasSurround(picture))
            backdrop_ = picture;
        to_->sprite(picture, frame, x, y, w, h);
    }
    void scaledText(std::string_view text, double x, double y, platform::Color color,
                    platform::Align align, platform::FontSize size, float textScale) override {
        to_->scaledText(text, x, y, color, align, size, textScale);
    }

private:
    platform::sdl::ScaledCanvas* to_;
    double width_ = core::layout::kWidth;
    double height_ = core::layout::kHeight;
    int backdrop_ = -1;
};

}  // namespace render
