/*
 * Draws pictures and multi-line text on the renderer in the units of its current scale. Drawing a
 * text and measuring it share one walk over its lines, which picks the style, fetches each line's
 * texture from the text cache and works out its box, so a measured box matches what is drawn.
 */
#include "platform/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

void SdlCanvas::sprite(int picture, int frame, double x, double y, double w, double h) {
    pictures_.draw(picture, frame,
                   SDL_FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                             static_cast<float>(h)});
}

template <typename Each>
void SdlCanvas::forEachLine(std::string_view text, double x, double y, Align align, FontSize size,
                            float textScale, Each each) {
    const int style = text_.scaledStyle(styleOfSize_[static_cast<std::size_t>(size)], textScale);
    const float skip = text_.lineSkip(style);
    float top = static_cast<float>(y);
    while (true) {
        const std::size_t end = text.find('\n');
        const RenderedLine& line = text_.line(style, text.substr(0, end));
        if (line.texture) {
            float left = static_cast<float>(x);
            if (align == Align::Center) left -= line.width / 2;
            if (align == Align::Right) left -= line.width;
            // On whole output pixels, so the glyphs stay as sharp as they were rendered.
            const float scale = text_.scale();
            // At 1.5 pixels a unit, a left edge of 10.4 is pixel 15.6, which rounds to 16 and goes
            // back to about 10.67 units.
            each(line, SDL_FRect{std::round(left * scale) / scale, std::round(top * scale) / scale,
                                 line.width, line.height});
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
        // A blank line draws nothing but still moves the next one down.
        top += skip;
    }
}

void SdlCanvas::scaledText(std::string_view text, double x, double y, Color color, Align align,
                           FontSize size, float textScale) {
    forEachLine(text, x, y, align, size, textScale,
                [&](const RenderedLine& line, const SDL_FRect& box) {
                    // The cached texture is white and shared by texts of different colours, so the
                    // tint is set anew before each copy.
                    SDL_SetTextureColorMod(line.texture, color.r, color.g, color.b);
                    SDL_SetTextureAlphaMod(line.texture, color.a);
                    SDL_RenderCopyF(renderer_, line.texture, nullptr, &box);
                });
}

SDL_FRect SdlCanvas::textBox(std::string_view text, double x, double y, Align align, FontSize size,
                             float textScale) {
    bool any = false;
    float left = 0, top = 0, right = 0, bottom = 0;
    forEachLine(text, x, y, align, size, textScale, [&](const RenderedLine&, const SDL_FRect& box) {
        // The first line's box replaces the zeros, which would otherwise stretch the result to the
        // origin.
        left = any ? std::min(left, box.x) : box.x;
        top = any ? std::min(top, box.y) : box.y;
        right = any ? std::max(right, box.x + box.w) : box.x + box.w;
        bottom = any ? std::max(bottom, box.y + box.h) : box.y + box.h;
        any = true;
    });
    return SDL_FRect{left, top, right - left, bottom - top};
}

}  // namespace platform::sdl
