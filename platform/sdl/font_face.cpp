/*
 * Draws and measures single lines of text through SDL2_ttf, one font at one size per face.
 * startFonts has to succeed before a face is opened, and faces should be gone before stopFonts,
 * because closing a font needs the library running. open wraps the TTF_Font in a Font, whose
 * destructor closes it, and the other methods work through that handle without taking gFaceLock.
 */
#include "platform/sdl/font_face.h"

#include <SDL_ttf.h>

#include <mutex>
#include <string>

namespace platform::sdl {

namespace {
// The rasteriser's library is shared by every face: opening and closing faces must not
// overlap (pictures are painted ahead on a worker thread while the window opens). Faces
// once open are each used by one thread.
std::mutex gFaceLock;
}  // namespace

bool startFonts() {
    return TTF_Init() == 0;
}

void stopFonts() {
    TTF_Quit();
}

struct FontFace::Font {
    TTF_Font* ttf = nullptr;
    ~Font() {
        if (!ttf) return;
        const std::lock_guard hold(gFaceLock);
        TTF_CloseFont(ttf);
    }
};

std::unique_ptr<FontFace> FontFace::open(const unsigned char* data, std::size_t size, int pixels) {
    const std::lock_guard hold(gFaceLock);
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 hands rw over to SDL_ttf, which closes it with the font, or at once if opening fails.
    TTF_Font* ttf = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!ttf) return nullptr;
    TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
    auto font = std::make_unique<Font>();
    font->ttf = ttf;
    return std::unique_ptr<FontFace>(new FontFace(std::move(font)));
}

FontFace::FontFace(std::unique_ptr<Font> font) : font_(std::move(font)) {}
FontFace::~FontFace() = default;

SDL_Surface* FontFace::render(std::string_view text) {
    if (text.empty()) return nullptr;
    // A string_view need not end in a zero byte, which the C call relies on, so the text is copied
    // first.
    const std::string owned(text);
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(font_->ttf, owned.c_str(), SDL_Color{255, 255, 255, 255});
    // A failed render passes on as null.
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

int FontFace::width(std::string_view text) {
    const std::string owned(text);
    int w = 0, h = 0;
    return TTF_SizeUTF8(font_->ttf, owned.c_str(), &w, &h) == 0 ? w : 0;
}

int FontFace::capTop() {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font_->ttf, 'H', &minx, &maxx, &miny, &maxy, &advance);
    return maxy;
}

int FontFace::ascent() const {
    return TTF_FontAscent(font_->ttf);
}

int FontFace::lineSkip() const {
    return TTF_FontLineSkip(font_->ttf);
}

}  // namespace platform::sdl
