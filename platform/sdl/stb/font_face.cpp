#include "platform/sdl/font_face.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/stb/kerning.h"

// FontFace through stb_truetype, placing glyphs as SDL2_ttf without HarfBuzz does with FreeType:
// sizes in 26.6 fixed point, each advance rounded to a whole pixel, kerning added unrounded and
// the pen rounded before each glyph, the line's box grown to every glyph's bitmap, and coverage
// of overlapping glyphs combined by a bitwise or.

namespace platform::sdl {

bool startFonts() {
    return true;
}

void stopFonts() {}

namespace {

// 26.6 fixed point, as FreeType keeps sizes.
int floor64(int v) {
    return (v & -64) / 64;
}
int ceil64(int v) {
    return floor64(v + 63);
}

// The next code point of UTF-8 text; a broken sequence yields U+FFFD and moves one byte.
std::uint32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 1;
    std::uint32_t cp = lead;
    if (lead >= 0xF0) {
        length = 4;
        cp = lead & 0x07u;
    } else if (lead >= 0xE0) {
        length = 3;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
        length = 2;
        cp = lead & 0x1Fu;
    } else if (lead >= 0x80) {
        ++at;
        return 0xFFFD;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(at + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3Fu);
    }
    at += static_cast<std::size_t>(length);
    return cp;
}

// A big-endian number in the font file.
int readShort(const unsigned char* at) {
    return (at[0] << 8) | at[1];
}

// The vertical metrics FreeType gives the face: the OS/2 table's typographic ones when the font
// asks for them (bit 7 of fsSelection), else those of the hhea table.
void verticalMetrics(const stbtt_fontinfo& info, int& ascender, int& descender, int& gap) {
    stbtt_GetFontVMetrics(&info, &ascender, &descender, &gap);
    const unsigned char* font = info.data + info.fontstart;
    const int tables = readShort(font + 4);
    for (int t = 0; t < tables; ++t) {
        const unsigned char* record = font + 12 + 16 * t;
        if (record[0] != 'O' || record[1] != 'S' || record[2] != '/' || record[3] != '2') continue;
        const unsigned char* os2 =
            info.data + ((record[8] << 24) | (record[9] << 16) | (record[10] << 8) | record[11]);
        constexpr int kUseTypoMetrics = 1 << 7;
        if ((readShort(os2 + 62) & kUseTypoMetrics) != 0)
            stbtt_GetFontVMetricsOS2(&info, &ascender, &descender, &gap);
    }
}

// A glyph at the face's size: its bitmap's box and advance, and its coverage once drawn.
struct Glyph {
    int index = 0;
    int advance = 0;                               // 26.6, rounded to a whole pixel
    int left = 0, top = 0, width = 0, height = 0;  // the bitmap, top down from the baseline
    std::vector<unsigned char> coverage;
};

struct Placed {
    Glyph* glyph;  // in the face's glyphs, whose elements stay put
    int x, y;      // the bitmap's top left in the line, before the line's shift
};

}  // namespace

struct FontFace::Font {
    stbtt_fontinfo info;
    float scale;  // pixels per font unit
    int ascent, height, lineSkip;
    // Each glyph is measured and drawn once, as a line is drawn again and again: an outlined
    // label draws its text thirteen times.
    std::unordered_map<std::uint32_t, Glyph> glyphs;

    // Font units to 26.6 pixels.
    int toFixed(int units) const {
        return static_cast<int>(std::lround(static_cast<double>(units) * scale * 64));
    }

    Glyph& glyphOf(std::uint32_t codePoint) {
        auto [at, added] = glyphs.try_emplace(codePoint);
        Glyph& g = at->second;
        if (!added) return g;
        g.index = stbtt_FindGlyphIndex(&info, static_cast<int>(codePoint));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, g.index, &advance, &bearing);
        g.advance = (toFixed(advance) + 32) & -64;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, g.index, scale, scale, &x0, &y0, &x1, &y1);
        g.left = x0;
        g.top = y0;
        g.width = x1 - x0;
        g.height = y1 - y0;
        return g;
    }
    const std::vector<unsigned char>& coverageOf(Glyph& g) {
        if (g.coverage.empty() && g.width > 0 && g.height > 0) {
            g.coverage.assign(static_cast<std::size_t>(g.width * g.height), 0);
            stbtt_MakeGlyphBitmap(&info, g.coverage.data(), g.width, g.height, g.width, scale,
                                  scale, g.index);
        }
        return g.coverage;
    }

    struct Line {
        std::vector<Placed> glyphs;
        int minX = 0, minY = 0, maxX = 0, maxY = 0;
    };
    Line layOut(std::string_view text) {
        Line line;
        line.maxY = height;
        int x = 0, previousAdvance = 0, previousIndex = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::uint32_t cp = nextCodePoint(text, at);
            if (cp == 0xFEFF || cp == 0xFFFE) continue;
            Glyph& g = glyphOf(cp);
            x += previousAdvance;
            previousAdvance = g.advance;
            if (previousIndex && g.index)
                x += toFixed(kernTableAdvance(info, previousIndex, g.index));
            previousIndex = g.index;
            x = (x + 32) & -64;
            const Placed placed{&g, floor64(x) + g.left, ascent + g.top};
            line.glyphs.push_back(placed);
            line.minX = std::min(line.minX, placed.x);
            line.maxX = std::max(line.maxX, placed.x + g.width);
            line.minY = std::min(line.minY, placed.y);
            line.maxY = std::max(line.maxY, placed.y + g.height);
        }
        line.maxX = std::max(line.maxX, floor64(x + previousAdvance));
        return line;
    }
};

std::unique_ptr<FontFace> FontFace::open(const unsigned char* data, std::size_t size, int pixels) {
    // stb_truetype trusts the tables it reads: the fonts are the game's own, embedded in it,
    // so only data that is not a font at all is turned away here.
    const int offset = size >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
    auto font = std::make_unique<Font>();
    if (offset < 0 || stbtt_InitFont(&font->info, data, offset) == 0) return nullptr;
    font->scale = stbtt_ScaleForMappingEmToPixels(&font->info, static_cast<float>(pixels));
    int ascender = 0, descender = 0, gap = 0;
    verticalMetrics(font->info, ascender, descender, gap);
    font->ascent = ceil64(font->toFixed(ascender));
    font->height = ceil64(font->toFixed(ascender - descender));
    font->lineSkip = ceil64(font->toFixed(ascender - descender + gap));
    return std::unique_ptr<FontFace>(new FontFace(std::move(font)));
}

FontFace::FontFace(std::unique_ptr<Font> font) : font_(std::move(font)) {}
FontFace::~FontFace() = default;

SDL_Surface* FontFace::render(std::string_view text) {
    if (text.empty()) return nullptr;
    const Font::Line line = font_->layOut(text);
    const int w = line.maxX - line.minX;
    const int h = line.maxY - line.minY;
    if (w <= 0 || h <= 0) return nullptr;
    // The coverage is gathered a byte a pixel, then made white pixels of that alpha.
    std::vector<unsigned char> alpha(static_cast<std::size_t>(w * h), 0);
    for (const Placed& placed : line.glyphs) {
        Glyph& g = *placed.glyph;
        const std::vector<unsigned char>& coverage = font_->coverageOf(g);
        if (coverage.empty()) continue;
        const int left = placed.x - line.minX;
        const int top = placed.y - line.minY;
        for (int j = 0; j < g.height; ++j) {
            unsigned char* to = alpha.data() + static_cast<std::size_t>((top + j) * w + left);
            const unsigned char* from = coverage.data() + static_cast<std::size_t>(j * g.width);
            for (int i = 0; i < g.width; ++i) to[i] |= from[i];
        }
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int j = 0; j < h; ++j) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + j * s->pitch);
        const unsigned char* from = alpha.data() + static_cast<std::size_t>(j * w);
        for (int i = 0; i < w; ++i)
            row[i] = 0x00FFFFFFu | (static_cast<std::uint32_t>(from[i]) << 24);
    }
    SDL_UnlockSurface(s);
    return s;
}

int FontFace::width(std::string_view text) {
    const Font::Line line = font_->layOut(text);
    return line.maxX - line.minX;
}

int FontFace::capTop() {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&font_->info, 'H', font_->scale, font_->scale, &x0, &y0, &x1, &y1);
    return -y0;
}

int FontFace::ascent() const {
    return font_->ascent;
}

int FontFace::lineSkip() const {
    return font_->lineSkip;
}

}  // namespace platform::sdl
