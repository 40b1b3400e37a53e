#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/font_face.h"

namespace platform::sdl {

// A font file held in memory (embedded in the binary) and the size to use it at.
struct TextStyle {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    double pixels = 16;  // em size in layout units
};

// A rendered line of text: white on transparent, tinted when drawn.
struct RenderedLine {
    SDL_Texture* texture = nullptr;
    float width = 0;  // in layout units
    float height = 0;
};

// Renders lines of text once at the output's pixel density and keeps them while they are
// being drawn, so that a frame re-rasterises only the text that changed.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::vector<TextStyle> styles);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Output pixels per layout unit; a change renders everything anew at the new density.
    void setScale(float scale);
    float scale() const { return scale_; }

    // The style `style` at `textScale` times its size (made the first time it is asked for;
    // a scale of 1 is the style itself), so a text shown larger or smaller is rasterised at
    // the size it is shown and stays sharp.
    int scaledStyle(int style, float textScale);
    // Lets go of the styles scaledStyle made (when the scales shown change).
    void dropScaledStyles();

    // One line (no '\n') in a style; a null texture for an empty line.
    const RenderedLine& line(int style, std::string_view text);
    // The distance between two lines of a style, in layout units.
    float lineSkip(int style) const;
    // Call once per presented frame: forgets lines not drawn for a while.
    void endFrame();
    // Lets go of every rendered line (after the renderer lost its textures).
    void forget() { clear(); }

    std::size_t cachedLines() const { return lines_.size(); }
    std::uint64_t renders() const { return renders_; }

private:
    struct Entry {
        RenderedLine line;
        std::uint64_t lastUsed = 0;
    };
    void openFonts();
    void closeFonts();
    void clear();

    SDL_Renderer* renderer_;
    std::vector<TextStyle> styles_;
    struct Scaled {
        int base;
        float textScale;
        int style;
    };
    std::vector<Scaled> scaled_;  // the styles made by scaledStyle
    std::vector<std::unique_ptr<FontFace>> fonts_;
    float scale_ = 1;
    std::unordered_map<std::string, Entry> lines_;
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
};

}  // namespace platform::sdl
