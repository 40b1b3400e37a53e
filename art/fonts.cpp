#include "art/fonts.h"

#include <algorithm>

namespace art {

namespace embedded {
extern const unsigned char kBodyFont[];
extern const std::size_t kBodyFontSize;
extern const unsigned char kTitleFont[];
extern const std::size_t kTitleFontSize;
}  // namespace embedded

FontBytes fontBytes(Face face) {
    if (face == Face::Title) return {embedded::kTitleFont, embedded::kTitleFontSize};
    return {embedded::kBodyFont, embedded::kBodyFontSize};
}

FontShelf::~FontShelf() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontShelf::get(Face face, int pixels) {
    pixels = std::max(1, pixels);
    auto found = fonts_.find({face, pixels});
    if (found != fonts_.end()) return found->second;
    const FontBytes bytes = fontBytes(face);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data, static_cast<int>(bytes.size));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[{face, pixels}] = font;
    return font;
}

}  // namespace art
