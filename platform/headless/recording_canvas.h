/*
 * Sprite and text calls land in one list in drawing order, told apart by isText, and stay there
 * until clear() empties it. Nothing clears it between frames by itself, so a caller that wants a
 * single frame must clear before that frame is drawn.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace platform {

// A Canvas that keeps what it was asked to draw since the last clear().
class RecordingCanvas final : public Canvas {
public:
    struct Call {
        bool isText = false;
        int picture = -1;
        int frame = 0;
        double x = 0, y = 0, w = 0, h = 0;
        std::string text;
        Color color;
        Align align = Align::Left;
        FontSize size = FontSize::Small;
    };

    void sprite(int picture, int frame, double x, double y, double w, double h) override {
        calls_.push_back(
            Call{false, picture, frame, x, y, w, h, {}, {}, Align::Left, FontSize::Small});
    }
    void text(std::string_view text, double x, double y, Color color, Align align,
              FontSize size) override {
        // The text is copied, since the view may not outlive the call.
        calls_.push_back(Call{true, -1, 0, x, y, 0, 0, std::string(text), color, align, size});
    }
    void clear() { calls_.clear(); }
    const std::vector<Call>& calls() const { return calls_; }
    // The text calls, in drawing order.
    std::vector<Call> texts() const {
        std::vector<Call> out;
        for (const auto& c : calls_)
            if (c.isText) out.push_back(c);
        return out;
    }
    // Gives the first exact match in drawing order. The pointer leads into the list, so the next
    // drawing call or clear() can leave it dangling.
    const Call* findText(std::string_view text) const {
        for (const auto& c : calls_)
            if (c.isText && c.text == text) return &c;
        return nullptr;
    }

private:
    std::vector<Call> calls_;
};

}  // namespace platform
