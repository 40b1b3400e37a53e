/*
 * Picks the embedded bytes of a face and opens them at a pixel size on first request, after which
 * the shelf returns the same font.
 */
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

platform::sdl::FontFace* FontShelf::get(Face face, int pixels) {
    pixels = std::max(1, pixels);
    auto found = fonts_.find({face, pixels});
    if (found != fonts_.end()) return found->second.get();
    const FontBytes bytes = fontBytes(face);
    // The entry exists before opening, so a failed open stays stored as null and is not retried.
    auto& font = fonts_[{face, pixels}];
    font = platform::sdl::FontFace::open(bytes.data, bytes.size, pixels);
    return font.get();
}

}  // namespace art
