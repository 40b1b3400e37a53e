#include "render/picture_book.h"

#include <algorithm>
#include <cmath>

#include "art/paintings.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "render/picture_painting.h"

namespace render {

// The renderer shows what the art paints: its painter, fonts and pictures by their own names.
using namespace art;

namespace {
constexpr std::size_t kLargeBytes = 512 * 1024;
constexpr std::uint64_t kKeepLargeFrames = 600;  // ten seconds of frames
constexpr std::uint64_t kSweepEvery = 120;

bool isSpot(int picture) {
    return picture >= core::spotPicture(1) && picture <= core::spotPicture(core::kSpots);
}

// The colour a spot's number takes on each look, in state order.
constexpr SDL_Color kNumberInk[4] = {
    {214, 226, 255, 255},  // empty: pale on dark glass
    {40, 22, 6, 255},      // marked: ink on the ticket
    {255, 255, 255, 255},  // hit: white on the red ball
    {14, 22, 60, 255},     // drawn: navy on the white ball
};
}  // namespace

PictureBook::PictureBook(SDL_Renderer* renderer, FontShelf& fonts)
    : renderer_(renderer), fonts_(fonts) {}

PictureBook::~PictureBook() {
    clear();
}

void PictureBook::clear() {
    for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
    textures_.clear();
}

void PictureBook::setScale(float scale) {
    if (scale == scale_) return;
    scale_ = scale;
    clear();
}

PictureBook::Key PictureBook::keyOf(int picture, int frame, float w, float h) const {
    return {picture, frame, static_cast<int>(std::lround(w * scale_)),
            static_cast<int>(std::lround(h * scale_))};
}

void PictureBook::touch(int picture, int frame, float w, float h) {
    if (isSpot(picture)) {
        touch(kSpotLookPicture, std::clamp(frame, 0, 3) + spotFrames_, w, h);
        touch(kSpotNumberPicture, picture - core::spotPicture(1) + 1 + spotFrames_, w, h);
        return;
    }
    auto found = textures_.find(keyOf(picture, frame, w, h));
    if (found != textures_.end()) found->second.lastUsed = frame_;
}

PictureBook::Entry& PictureBook::entry(int picture, int frame, float w, float h) {
    const Key key = keyOf(picture, frame, w, h);
    auto found = textures_.find(key);
    if (found != textures_.end()) {
        found->second.lastUsed = frame_;
        return found->second;
    }
    Entry e;
    e.lastUsed = frame_;
    PaintedPicture painted;
    if (!(ahead_ && ahead_->take({picture, frame, w, h}, scale_, painted))) {
        const OnePainting one = paintOne(picture, frame, w, h, scale_, fonts_);
        painted = one.painted;
        if (one.known) ++paintings_;
    }
    if (SDL_Surface* surface = painted.surface) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        e.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
        SDL_FreeSurface(surface);
        // An opaque picture (a whole screen's background) is copied without blending,
        // which software renderers do at a fraction of the cost.
        if (e.texture)
            SDL_SetTextureBlendMode(e.texture,
                                    painted.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return textures_.emplace(key, e).first->second;
}

void PictureBook::prepare(int picture, int frame, float w, float h) {
    if (isSpot(picture)) {
        entry(kSpotLookPicture, std::clamp(frame, 0, 3) + spotFrames_, w, h);
        entry(kSpotNumberPicture, picture - core::spotPicture(1) + 1 + spotFrames_, w, h);
        return;
    }
    entry(picture, frame, w, h);
}

void PictureBook::draw(int picture, int frame, const SDL_FRect& box) {
    if (isSpot(picture)) {
        // A spot is its look with its number over it, tinted for the look.
        const int state = std::clamp(frame, 0, 3);
        draw(kSpotLookPicture, state + spotFrames_, box);
        Entry& number = entry(kSpotNumberPicture, picture - core::spotPicture(1) + 1 + spotFrames_,
                              box.w, box.h);
        if (!number.texture) return;
        const SDL_Color ink = kNumberInk[state];
        SDL_SetTextureColorMod(number.texture, ink.r, ink.g, ink.b);
        SDL_RenderCopyF(renderer_, number.texture, nullptr, &box);
        return;
    }
    Entry& e = entry(picture, frame, box.w, box.h);
    if (!e.texture) return;
    const Bleed b = bleed(picture);
    const SDL_FRect out{box.x - static_cast<float>(b.left), box.y - static_cast<float>(b.top),
                        box.w + static_cast<float>(b.left + b.right),
                        box.h + static_cast<float>(b.top + b.bottom)};
    SDL_RenderCopyF(renderer_, e.texture, nullptr, &out);
}

void PictureBook::endFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.bytes >= kLargeBytes && frame_ - it->second.lastUsed > kKeepLargeFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace render
