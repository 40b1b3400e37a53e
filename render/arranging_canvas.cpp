#include "render/arranging_canvas.h"

namespace render {

void ArrangingCanvas::sprite(int picture, int frame, double x, double y, double w, double h) {
    if (cabinet_ || !arrangement_) {
        to_->sprite(picture, frame, x, y, w, h);
        return;
    }
    const arrange::Rect box = arrangement_->box(screen_, {x, y, w, h}, placement_);
    to_->sprite(picture, frame, box.x, box.y, box.w, box.h);
}

void ArrangingCanvas::text(std::string_view text, double x, double y, platform::Color color,
                           platform::Align align, platform::FontSize size) {
    if (cabinet_ || !arrangement_) {
        to_->scaledText(text, x, y, color, align, size, 1);
        return;
    }
    const arrange::Placed at = arrangement_->text(screen_, {x, y}, placement_);
    to_->scaledText(text, at.box.x, at.box.y, color, align, size, static_cast<float>(at.textScale));
}

}  // namespace render
