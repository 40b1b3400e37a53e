#pragma once
#include <SDL.h>

#include <array>

#include "platform/canvas.h"
#include "platform/sdl/picture_source.h"
#include "platform/sdl/text_cache.h"

namespace platform::sdl {

// A canvas whose texts can be drawn at a scale of their size: what an arrangement of the
// layout passes its drawing on to, each text at the scale of the region it stands in.
class ScaledCanvas : public Canvas {
public:
    virtual void scaledText(std::string_view text, double x, double y, Color color, Align align,
                            FontSize size, float textScale) = 0;
    void text(std::string_view text, double x, double y, Color color, Align align,
              FontSize size) final {
        scaledText(text, x, y, color, align, size, 1);
    }
};

// The game's Canvas on an SDL renderer: pictures from a PictureSource, text from a
// TextCache, one text style for each FontSize (and each scale of it).
class SdlCanvas final : public ScaledCanvas {
public:
    static constexpr int kFontSizes = 4;
    SdlCanvas(SDL_Renderer* renderer, PictureSource& pictures, TextCache& text,
              std::array<int, kFontSizes> styleOfSize)
        : renderer_(renderer), pictures_(pictures), text_(text), styleOfSize_(styleOfSize) {}

    void sprite(int picture, int frame, double x, double y, double w, double h) override;
    void scaledText(std::string_view text, double x, double y, Color color, Align align,
                    FontSize size, float textScale) override;
    // The box (in the canvas's units) that text() would cover; empty for an empty text.
    SDL_FRect textBox(std::string_view text, double x, double y, Align align, FontSize size,
                      float textScale = 1);

private:
    // Calls `each(line, box)` for every non-empty line of the text, at the box it is drawn in.
    template <typename Each>
    void forEachLine(std::string_view text, double x, double y, Align align, FontSize size,
                     float textScale, Each each);

    SDL_Renderer* renderer_;
    PictureSource& pictures_;
    TextCache& text_;
    std::array<int, kFontSizes> styleOfSize_;
};

}  // namespace platform::sdl
