/*
 * Turns lines of text into textures and keeps them by style and text. Fonts are opened at the
 * style's size times the output scale, and measured sizes are divided by that scale again, so
 * callers work in layout units. Styles and fonts are parallel lists sharing one index, with the
 * scaled styles appended after the original ones. A change of scale or of the scaled styles
 * empties the cache, and endFrame() drops lines that have gone unused.
 */
#include "platform/sdl/text_cache.h"

#include <cmath>

namespace platform::sdl {

namespace {
// Lines not drawn for this many frames are let go (the lobby's ticker changes every 3 s).
constexpr std::uint64_t kKeepFrames = 240;
constexpr std::uint64_t kSweepEvery = 60;
const RenderedLine kNothing{};
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::vector<TextStyle> styles)
    : renderer_(renderer), styles_(std::move(styles)) {
    openFonts();
}

// The textures belong to the renderer, so the cache has to go before it does.
TextCache::~TextCache() {
    clear();
    closeFonts();
}

void TextCache::openFonts() {
    for (const TextStyle& style : styles_) {
        const int pixels = std::max(1, static_cast<int>(std::lround(style.pixels * scale_)));
        // A font that fails to open still takes its place as null, keeping the indices in step
        // with the styles.
        fonts_.push_back(FontFace::open(style.data, style.size, pixels));
    }
}

void TextCache::closeFonts() {
    fonts_.clear();
}

void TextCache::clear() {
    for (auto& [key, entry] : lines_) SDL_DestroyTexture(entry.line.texture);
    lines_.clear();
}

void TextCache::setScale(float scale) {
    if (scale == scale_) return;
    scale_ = scale;
    clear();
    closeFonts();
    openFonts();
}

int TextCache::scaledStyle(int style, float textScale) {
    if (textScale == 1 || style < 0 || style >= static_cast<int>(styles_.size())) return style;
    for (const Scaled& s : scaled_)
        if (s.base == style && s.textScale == textScale) return s.style;
    TextStyle made = styles_[static_cast<std::size_t>(style)];
    // A 20 unit style at a text scale of 1.5 becomes 30 units, opened at 60 pixels when the output
    // scale is 2.
    made.pixels *= textScale;
    const int index = static_cast<int>(styles_.size());
    styles_.push_back(made);
    const int pixels = std::max(1, static_cast<int>(std::lround(made.pixels * scale_)));
    fonts_.push_back(FontFace::open(made.data, made.size, pixels));
    scaled_.push_back({style, textScale, index});
    return index;
}

void TextCache::dropScaledStyles() {
    if (scaled_.empty()) return;
    const std::size_t own = styles_.size() - scaled_.size();
    scaled_.clear();
    // The freed indices will be given to other sizes, and a line's key holds only the index, so
    // old lines would be taken for new ones.
    clear();
    styles_.resize(own);
    fonts_.resize(own);
}

const RenderedLine& TextCache::line(int style, std::string_view text) {
    if (text.empty() || style < 0 || style >= static_cast<int>(fonts_.size()) || !fonts_[style])
        return kNothing;
    std::string key;
    key.reserve(text.size() + 1);
    key.push_back(static_cast<char>('0' + style));
    key.append(text);
    auto found = lines_.find(key);
    if (found != lines_.end()) {
        found->second.lastUsed = frame_;
        return found->second.line;
    }

    Entry entry;
    entry.lastUsed = frame_;
    if (SDL_Surface* surface = fonts_[style]->render(text)) {
        entry.line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.line.width = static_cast<float>(surface->w) / scale_;
        entry.line.height = static_cast<float>(surface->h) / scale_;
        SDL_FreeSurface(surface);
        if (entry.line.texture) SDL_SetTextureBlendMode(entry.line.texture, SDL_BLENDMODE_BLEND);
        ++renders_;
    }
    // A line that failed to render is kept too, with a null texture, so it is not tried again
    // every frame.
    return lines_.emplace(std::move(key), entry).first->second.line;
}

float TextCache::lineSkip(int style) const {
    if (style < 0 || style >= static_cast<int>(fonts_.size()) || !fonts_[style]) return 0;
    return static_cast<float>(fonts_[style]->lineSkip()) / scale_;
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last drawn in frame 10 survives the sweep at 240, being 230 frames old, and goes
        // at 300.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.line.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
