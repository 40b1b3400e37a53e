/*
 * Fills the output outside the renderer's viewport, with textures of a backdrop's surround or with
 * a plain colour. draw() measures the present place, drops the kept textures when it differs from
 * the one they were painted for, and calls paint() for a backdrop not yet held. Both paint() and
 * the plain fill cut the output into bands with around(). place_ must be up to date before paint()
 * runs, because paint() takes its sizes and scale from there.
 */
#include "render/surround.h"

#include <array>

#include "art/painter.h"
#include "art/paintings.h"

namespace render {

// The renderer shows what the art paints: its painter, fonts and pictures by their own names.
using namespace art;

namespace {
// The output less the box, as up to four rectangles: the bands above and below across the
// whole width, and those left and right beside the box.
std::vector<SDL_Rect> around(int width, int height, const SDL_Rect& box) {
    // For a 1200 x 640 output with a 960 x 640 box at x 120, the upper and lower bands have no
    // height and drop out, leaving two side bands 120 wide.
    const std::array<SDL_Rect, 4> parts{{
        {0, 0, width, box.y},
        {0, box.y + box.h, width, height - box.y - box.h},
        {0, box.y, box.x, box.h},
        {box.x + box.w, box.y, width - box.x - box.w, box.h},
    }};
    std::vector<SDL_Rect> out;
    for (const SDL_Rect& r : parts)
        if (r.w > 0 && r.h > 0) out.push_back(r);
    return out;
}
}  // namespace

Surround::Surround(SDL_Renderer* renderer, FontShelf& fonts, SDL_Color plain)
    : renderer_(renderer), fonts_(fonts), plain_(plain) {}

Surround::~Surround() {
    forget();
}

void Surround::forget() {
    for (auto& [backdrop, pieces] : pieces_)
        for (Piece& piece : pieces) SDL_DestroyTexture(piece.texture);
    pieces_.clear();
}

std::vector<Surround::Piece> Surround::paint(int backdrop) const {
    std::vector<Piece> out;
    const double scale = place_.scale;
    for (const SDL_Rect& at : around(place_.outputWidth, place_.outputHeight, place_.box)) {
        Painter painter(at.w / scale, at.h / scale, scale, fonts_);
        // The band's corner in units from the box's corner, negative above or left of it: a band
        // at x 0, with the box at 120 and scale 2, starts at -60.
        const Point origin{(at.x - place_.box.x) / scale, (at.y - place_.box.y) / scale};
        paintSurround(painter, backdrop, origin, {place_.areaWidth, place_.areaHeight});
        SDL_Texture* texture = nullptr;
        if (SDL_Surface* surface = painter.toSurface()) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        // Kept even when the texture is null, so a failed piece is not painted again every frame;
        // draw() skips it.
        out.push_back({at, texture});
    }
    return out;
}

void Surround::draw(int backdrop, double areaWidth, double areaHeight) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // SDL reports the viewport divided by the render scale, so the scale is read first and then
    // set to 1 to get the box in output pixels.
    SDL_RenderSetScale(renderer_, 1, 1);
    Place now;
    SDL_RenderGetViewport(renderer_, &now.box);
    SDL_GetRendererOutputSize(renderer_, &now.outputWidth, &now.outputHeight);
    now.scale = sx;
    now.areaWidth = areaWidth;
    now.areaHeight = areaHeight;
    const bool none = now.box.x == 0 && now.box.y == 0 && now.box.w == now.outputWidth &&
                      now.box.h == now.outputHeight;
    if (!none) {
        if (!(now == place_)) {
            forget();
            place_ = now;
        }
        SDL_RenderSetViewport(renderer_, nullptr);
        if (hasSurround(backdrop)) {
            auto found = pieces_.find(backdrop);
            if (found == pieces_.end()) {
                found = pieces_.emplace(backdrop, paint(backdrop)).first;
                painted_ += found->second.size();
            }
            for (const Piece& piece : found->second)
                if (piece.texture) SDL_RenderCopy(renderer_, piece.texture, nullptr, &piece.at);
        } else {
            SDL_SetRenderDrawColor(renderer_, plain_.r, plain_.g, plain_.b, 255);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            for (const SDL_Rect& r : around(now.outputWidth, now.outputHeight, now.box))
                SDL_RenderFillRect(renderer_, &r);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        // The box was read at scale 1, so it goes back before the old scale does.
        SDL_RenderSetViewport(renderer_, &now.box);
    }
    SDL_RenderSetScale(renderer_, sx, sy);
}

}  // namespace render
