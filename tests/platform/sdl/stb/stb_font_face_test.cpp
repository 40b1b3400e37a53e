// The web build's font face (stb_truetype) against SDL2_ttf's (FreeType) on the game's two
// fonts, at the pixel sizes the screens use from a small phone to a large desktop. The desktop's
// SDL2_ttf shapes with HarfBuzz (GPOS kerning, pen not rounded), which places glyphs a little
// differently from the web build's SDL2_ttf that the stb face follows, so lines are compared
// within a few pixels; metrics and single glyphs, which shaping does not touch, must be equal.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/font_face.h"

namespace {

using platform::sdl::FontFace;

std::vector<unsigned char> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The sum of a surface's alpha, in whole covered pixels.
double ink(SDL_Surface* s) {
    double sum = 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int j = 0; j < argb->h; ++j) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const Uint8*>(argb->pixels) + j * argb->pitch);
        for (int i = 0; i < argb->w; ++i) sum += ((row[i] >> 24) & 0xFF) / 255.0;
    }
    SDL_FreeSurface(argb);
    return sum;
}

struct FontFile {
    const char* name;
    const char* path;
};

class StbFontFace : public testing::TestWithParam<FontFile> {
protected:
    static void SetUpTestSuite() {
        SDL_Init(0);
        TTF_Init();
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        SDL_Quit();
    }
};

const int kPixelSizes[] = {9, 12, 15, 18, 22, 27, 33, 40, 52, 64, 80};

// Every character the screens draw: printable ASCII and the few symbols, as UTF-8.
std::vector<std::string> drawnCharacters() {
    std::vector<std::string> all;
    for (char c = ' '; c <= '~'; ++c) all.emplace_back(1, c);
    for (const char* symbol :
         {"\xC2\xA2", "\xC3\x97", "\xE2\x80\x93", "\xE2\x80\x94", "\xE2\x80\xA2", "\xE2\x80\xA6",
          "\xE2\x86\x90", "\xE2\x86\x91", "\xE2\x86\x92", "\xE2\x86\x93"})
        all.emplace_back(symbol);
    return all;
}

// A line's width and ink from SDL2_ttf and from the face.
struct Drawn {
    int width = 0;
    double ink = 0;
};
Drawn drawnBySdlTtf(TTF_Font* ttf, const std::string& text) {
    Drawn drawn;
    int h = 0;
    TTF_SizeUTF8(ttf, text.c_str(), &drawn.width, &h);
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        drawn.ink = ink(s);
        SDL_FreeSurface(s);
    }
    return drawn;
}
Drawn drawnByFace(FontFace& face, const std::string& text) {
    Drawn drawn;
    drawn.width = face.width(text);
    if (SDL_Surface* s = face.render(text)) {
        EXPECT_EQ(s->w, drawn.width) << text;
        drawn.ink = ink(s);
        SDL_FreeSurface(s);
    }
    return drawn;
}

TEST_P(StbFontFace, MeasuresAndDrawsAsSdlTtf) {
    const std::vector<unsigned char> bytes = readFile(GetParam().path);
    ASSERT_FALSE(bytes.empty()) << GetParam().path;
    for (int pixels : kPixelSizes) {
        SCOPED_TRACE(pixels);
        const std::unique_ptr<FontFace> face = FontFace::open(bytes.data(), bytes.size(), pixels);
        ASSERT_TRUE(face);
        TTF_Font* ttf = TTF_OpenFont(GetParam().path, pixels);
        ASSERT_TRUE(ttf);
        TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);

        // The layout stands on these: equal to the pixel.
        EXPECT_EQ(face->ascent(), TTF_FontAscent(ttf));
        EXPECT_EQ(face->lineSkip(), TTF_FontLineSkip(ttf));
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(ttf, 'H', &minx, &maxx, &miny, &maxy, &advance);
        EXPECT_NEAR(face->capTop(), maxy, 1);  // FreeType's hinting snaps it to the pixel grid

        // Each glyph alone is as wide to a pixel (HarfBuzz's advances are not rounded); together
        // they cover about as much (FreeType's hinting darkens small text a little).
        double ourInk = 0, theirInk = 0;
        for (const std::string& c : drawnCharacters()) {
            const Drawn ours = drawnByFace(*face, c), theirs = drawnBySdlTtf(ttf, c);
            EXPECT_NEAR(ours.width, theirs.width, 1) << c;
            if (c != " ") {
                EXPECT_GT(ours.ink, 0) << c;
            }
            ourInk += ours.ink;
            theirInk += theirs.ink;
        }
        EXPECT_NEAR(ourInk, theirInk, theirInk * 0.08);

        // Kerned pairs within two pixels (HarfBuzz kerns from the GPOS table), whole lines within
        // a few.
        for (const char* pair : {"AV", "Ty", "To", "WA", "LT", "P.", "Yo", "r,"})
            EXPECT_NEAR(drawnByFace(*face, pair).width, drawnBySdlTtf(ttf, pair).width, 2) << pair;
        for (const char* line :
             {"FREE PLAY BONUS Starts When Last Number Hits A Marked Spot In A Winning Game.",
              "Return with the bonus 91.9993% (43.5345% games, 48.4648% free plays)"}) {
            const int ours = drawnByFace(*face, line).width;
            const int theirs = drawnBySdlTtf(ttf, line).width;
            EXPECT_NEAR(ours, theirs, std::max(10.0, theirs * 0.025)) << line;
        }
        EXPECT_EQ(face->render(""), nullptr);
        EXPECT_EQ(face->width(""), 0);
        TTF_CloseFont(ttf);
    }
}

INSTANTIATE_TEST_SUITE_P(GameFonts, StbFontFace,
                         testing::Values(FontFile{"Body", KENO_FONT_BODY},
                                         FontFile{"Title", KENO_FONT_TITLE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StbFontFaceFile, RefusesWhatIsNotAFont) {
    const unsigned char notAFont[64] = {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'};
    EXPECT_EQ(FontFace::open(notAFont, sizeof notAFont, 20), nullptr);
    EXPECT_EQ(FontFace::open(notAFont, 4, 20), nullptr);
}

}  // namespace
