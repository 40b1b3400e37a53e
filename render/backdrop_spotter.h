#pragma once
#include "art/paintings.h"
#include "core/layout.h"
#include "platform/canvas.h"

namespace render {

// Passes a frame's drawing on to another canvas, noting the screen's backdrop on the way: the
// first picture drawn over the whole layout that has a surround.
class BackdropSpotter final : public platform::Canvas {
public:
    explicit BackdropSpotter(platform::Canvas& to) : to_(&to) {}
    void passTo(platform::Canvas& to) { to_ = &to; }
    platform::Canvas& target() const { return *to_; }

    void begin() { backdrop_ = -1; }
    // The backdrop's picture id, or -1 for a frame without one.
    int backdrop() const { return backdrop_; }

    void sprite(int picture, int frame, double x, double y, double w, double h) override {
        if (backdrop_ < 0 && x == 0 && y == 0 && w == core::layout::kWidth &&
            h == core::layout::kHeight && art::hasSurround(picture))
            backdrop_ = picture;
        to_->sprite(picture, frame, x, y, w, h);
    }
    void text(std::string_view text, double x, double y, platform::Color color,
              platform::Align align, platform::FontSize size) override {
        to_->text(text, x, y, color, align, size);
    }

private:
    platform::Canvas* to_;
    int backdrop_ = -1;
};

}  // namespace render
