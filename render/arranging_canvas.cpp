/*
 * Moves drawing made in layout units to where the current arrangement puts it, then hands it to
 * the next canvas. Until an arrangement other than the cabinet is set, pictures and texts pass
 * through at their own coordinates. Otherwise each draw depends on the screen, placement and card
 * pieces set before it; a new placement clears the pieces, so the card's columns must be set after
 * it.
 */
#include "render/arranging_canvas.h"

#include <cmath>

namespace render {

namespace {
// Texts shorter than this fit any arrangement's width; longer ones are measured.
constexpr std::size_t kMeasuredFrom = 32;
constexpr double kSideRoom = 8;  // kept clear at the screen's edges
}  // namespace

bool ArrangingCanvas::cardInPieces(int picture, int frame, double x, double y, double w, double h) {
    const arrange::Rect card = core::layout::panelCard(screen_ == arrange::Screen::Lobby);
    // Only a picture at least as large as the card, starting no further right or down than it, is
    // taken for its background.
    if (w < card.w || h < card.h || x > card.x || y > card.y) return false;
    if (card_.size() != 3) return false;
    // The card behind its title and first column, and again behind its second.
    constexpr double kRim = 4;
    const arrange::Rect title = card_[0].screen(), first = card_[1].screen(),
                        second = card_[2].screen();
    // The height runs from the title's top to the first column's bottom plus the rim: tops at 10
    // and 60 and a column 200 high give 254.
    to_->sprite(picture, frame, title.x, title.y, title.w, first.y + first.h - title.y + kRim);
    to_->sprite(picture, frame, title.x, second.y - kRim, title.w, second.h + 2 * kRim);
    return true;
}

ArrangingCanvas::Fitted ArrangingCanvas::fitted(std::string_view text, platform::FontSize size,
                                                float scale, bool oneLine) {
    if (!measure_ || text.size() < kMeasuredFrom || text.find('\n') != std::string_view::npos)
        return {text, scale};
    const double room = arrangement_->width() - 2 * kSideRoom;
    const double width = measure_->textBox(text, 0, 0, platform::Align::Left, size, scale).w;
    if (width <= room) return {text, scale};
    // Rounded down to hundredths so the line stays within the room: scale 1, room 304 and width
    // 450 give 0.67.
    if (oneLine) return {text, static_cast<float>(std::floor(scale * room / width * 100) / 100)};
    // A line wider than the screen is broken in two at the space nearest its middle.
    std::size_t best = std::string_view::npos;
    // On a tie the earlier space wins. In 40 characters with spaces at 15 and 24, 24 is chosen,
    // being 4 from the middle rather than 5.
    for (std::size_t i = text.find(' '); i != std::string_view::npos; i = text.find(' ', i + 1))
        if (best == std::string_view::npos ||
            std::abs(static_cast<double>(i) - text.size() / 2.0) <
                std::abs(static_cast<double>(best) - text.size() / 2.0))
            best = i;
    if (best == std::string_view::npos) return {text, scale};
    // The result is a view into this member, so it holds only until the next text is broken.
    wrapped_.assign(text.substr(0, best));
    wrapped_ += '\n';
    wrapped_ += text.substr(best + 1);
    return {wrapped_, scale};
}

void ArrangingCanvas::sprite(int picture, int frame, double x, double y, double w, double h) {
    if (cabinet_ || !arrangement_) {
        to_->sprite(picture, frame, x, y, w, h);
        return;
    }
    if (placement_ == platform::Placement::Centred && !card_.empty() &&
        cardInPieces(picture, frame, x, y, w, h))
        return;
    const arrange::Rect box = arrangement_->box(screen_, {x, y, w, h}, placement_, card_);
    to_->sprite(picture, frame, box.x, box.y, box.w, box.h);
}

void ArrangingCanvas::text(std::string_view text, double x, double y, platform::Color color,
                           platform::Align align, platform::FontSize size) {
    if (cabinet_ || !arrangement_) {
        to_->scaledText(text, x, y, color, align, size, 1);
        return;
    }
    const arrange::Placed at = arrangement_->text(screen_, {x, y}, placement_, card_);
    const auto scale = static_cast<float>(at.textScale);
    const Fitted fit = fitted(text, size, scale, at.oneLine);
    to_->scaledText(fit.text, at.box.x, at.box.y, color, align, size, fit.scale);
}

}  // namespace render
