#pragma once
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string_view>

namespace platform::sdl {

// Starts and stops the font rasteriser for the life of a session; false if it cannot start.
bool startFonts();
void stopFonts();

// One font, held in memory by the caller for the face's life, opened at `pixels` to the em.
// Lines come out as white on transparent, anti-aliased, each glyph on a whole pixel after
// rounded advances and kerning. Two builds of it place and size glyphs alike: SDL2_ttf's
// (font_face.cpp) on the desktop and stb_truetype's (stb/font_face.cpp) in the browser, whose
// download FreeType would make a fifth larger.
class FontFace {
public:
    // Null if the font cannot be read.
    static std::unique_ptr<FontFace> open(const unsigned char* data, std::size_t size, int pixels);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The line (UTF-8, no '\n') as an ARGB8888 surface the caller frees; null when empty.
    SDL_Surface* render(std::string_view text);
    // The width of render's surface for the line, in pixels.
    int width(std::string_view text);
    // The height of a capital H above the baseline, in whole pixels.
    int capTop();
    int ascent() const;
    int lineSkip() const;

    struct Font;

private:
    explicit FontFace(std::unique_ptr<Font> font);
    std::unique_ptr<Font> font_;
};

}  // namespace platform::sdl
