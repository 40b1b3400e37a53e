#include "render/frame_cache.h"

#include <algorithm>
#include <cmath>

#include "art/paintings.h"

namespace render {

// The renderer shows what the art paints: its painter, fonts and pictures by their own names.
using namespace art;

namespace {
// Past this many separate regions, or this share of the screen, one redraw of their bounding
// box (or of everything) costs less than walking the drawing list for each.
constexpr std::size_t kMostRegions = 24;
constexpr double kRedrawAllShare = 0.6;
constexpr std::size_t kLookAhead = 8;

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect boundingBox(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// The renderer's scale set to one pixel per unit for as long as it lives.
class PixelScale {
public:
    explicit PixelScale(SDL_Renderer* r) : r_(r) {
        SDL_RenderGetScale(r_, &sx_, &sy_);
        SDL_RenderSetScale(r_, 1, 1);
    }
    ~PixelScale() { SDL_RenderSetScale(r_, sx_, sy_); }
    PixelScale(const PixelScale&) = delete;
    PixelScale& operator=(const PixelScale&) = delete;

private:
    SDL_Renderer* r_;
    float sx_ = 1;
    float sy_ = 1;
};
}  // namespace

bool FrameCache::Draw::sameAs(const Draw& o) const {
    return isText == o.isText && picture == o.picture && frame == o.frame && x == o.x && y == o.y &&
           w == o.w && h == o.h && text == o.text && color == o.color && align == o.align &&
           size == o.size && textScale == o.textScale;
}

FrameCache::FrameCache(SDL_Renderer* renderer, platform::sdl::SdlCanvas& direct,
                       PictureBook& pictures, SDL_Color background)
    : renderer_(renderer), direct_(direct), pictures_(pictures), background_(background) {}

FrameCache::~FrameCache() {
    if (copy_) SDL_DestroyTexture(copy_);
}

void FrameCache::setScale(float scale) {
    if (scale == scale_) return;
    scale_ = scale;
    forget();
}

void FrameCache::forget() {
    if (copy_) SDL_DestroyTexture(copy_);
    copy_ = nullptr;
    held_.clear();
}

void FrameCache::begin() {
    recorded_.clear();
}

SDL_Rect FrameCache::pixelsOf(const SDL_FRect& box) const {
    const int left = static_cast<int>(std::floor(box.x * scale_)) - 1;
    const int top = static_cast<int>(std::floor(box.y * scale_)) - 1;
    const int right = static_cast<int>(std::ceil((box.x + box.w) * scale_)) + 1;
    const int bottom = static_cast<int>(std::ceil((box.y + box.h) * scale_)) + 1;
    return SDL_Rect{left, top, right - left, bottom - top};
}

void FrameCache::sprite(int picture, int frame, double x, double y, double w, double h) {
    Draw d;
    d.picture = picture;
    d.frame = frame;
    d.x = x;
    d.y = y;
    d.w = w;
    d.h = h;
    const Bleed b = bleed(picture);
    d.pixels = pixelsOf(SDL_FRect{static_cast<float>(x - b.left), static_cast<float>(y - b.top),
                                  static_cast<float>(w + b.left + b.right),
                                  static_cast<float>(h + b.top + b.bottom)});
    pictures_.touch(picture, frame, static_cast<float>(w), static_cast<float>(h));
    recorded_.push_back(std::move(d));
}

void FrameCache::scaledText(std::string_view text, double x, double y, platform::Color color,
                            platform::Align align, platform::FontSize size, float textScale) {
    Draw d;
    d.isText = true;
    d.x = x;
    d.y = y;
    d.text = text;
    d.color = color;
    d.align = align;
    d.size = size;
    d.textScale = textScale;
    const SDL_FRect box = direct_.textBox(text, x, y, align, size, textScale);
    if (box.w <= 0 || box.h <= 0) return;  // nothing to draw
    d.pixels = pixelsOf(box);
    recorded_.push_back(std::move(d));
}

std::vector<SDL_Rect> FrameCache::changedRegions() const {
    std::vector<SDL_Rect> regions;
    const SDL_Rect screen{0, 0, width_, height_};
    auto add = [&](const SDL_Rect& r) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&r, &screen, &inside)) regions.push_back(inside);
    };
    // Draws the two frames have in common are paired in order; every other draw, of either
    // frame, changed. A draw that comes or goes is found by looking a few draws ahead, so
    // that it does not make everything after it look changed.
    const std::size_t n = recorded_.size();
    const std::size_t m = held_.size();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n && j < m) {
        if (recorded_[i].sameAs(held_[j])) {
            ++i, ++j;
            continue;
        }
        bool resumed = false;
        for (std::size_t k = 1; k <= kLookAhead && !resumed; ++k) {
            if (i + k < n && recorded_[i + k].sameAs(held_[j])) {
                for (std::size_t skip = 0; skip < k; ++skip) add(recorded_[i++].pixels);
                resumed = true;  // drawn only now
            } else if (j + k < m && recorded_[i].sameAs(held_[j + k])) {
                for (std::size_t skip = 0; skip < k; ++skip) add(held_[j++].pixels);
                resumed = true;  // drawn only before
            }
        }
        if (!resumed) {
            add(recorded_[i++].pixels);  // one draw in place of another
            add(held_[j++].pixels);
        }
    }
    for (; i < n; ++i) add(recorded_[i].pixels);
    for (; j < m; ++j) add(held_[j].pixels);

    // Overlapping regions become one, so no pixel is drawn twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < regions.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < regions.size(); ++j)
                if (overlap(regions[i], regions[j])) {
                    regions[i] = boundingBox(regions[i], regions[j]);
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
    if (regions.size() > kMostRegions) {
        SDL_Rect all = regions.front();
        for (const SDL_Rect& r : regions) all = boundingBox(all, r);
        regions.assign(1, all);
    }
    double area = 0;
    for (const SDL_Rect& r : regions) area += static_cast<double>(r.w) * r.h;
    if (area > kRedrawAllShare * width_ * height_) regions.assign(1, screen);
    return regions;
}

void FrameCache::replay(const Draw& d) {
    if (d.isText)
        direct_.scaledText(d.text, d.x, d.y, d.color, d.align, d.size, d.textScale);
    else
        direct_.sprite(d.picture, d.frame, d.x, d.y, d.w, d.h);
}

void FrameCache::drawWhole() {
    SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
    SDL_RenderClear(renderer_);
    for (const Draw& d : recorded_) replay(d);
}

void FrameCache::redraw(const SDL_Rect& region) {
    {
        PixelScale pixels(renderer_);
        SDL_RenderSetClipRect(renderer_, &region);
        SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &region);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    for (const Draw& d : recorded_)
        if (overlap(d.pixels, region)) replay(d);
    redrawn_ += static_cast<std::int64_t>(region.w) * region.h;
}

bool FrameCache::show(bool always) {
    redrawn_ = 0;
    SDL_Rect view;
    {
        PixelScale pixels(renderer_);  // the viewport in output pixels
        SDL_RenderGetViewport(renderer_, &view);
    }
    if (!started_) {
        // The very first frame goes straight to the output, so that start-up does not wait
        // for the copy to be made; the next frame makes it.
        started_ = true;
        drawWhole();
        return true;
    }
    const bool fresh = !copy_ || view.w != width_ || view.h != height_;
    if (fresh) {
        forget();
        width_ = view.w;
        height_ = view.h;
        copy_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  width_, height_);
        if (!copy_) {
            drawWhole();  // no target textures here
            return true;
        }
        SDL_SetTextureBlendMode(copy_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(copy_, SDL_ScaleModeNearest);
    }
    // A new copy holds nothing yet: all of it is drawn.
    const std::vector<SDL_Rect> regions =
        fresh ? std::vector<SDL_Rect>{SDL_Rect{0, 0, width_, height_}} : changedRegions();
    if (!regions.empty() && SDL_SetRenderTarget(renderer_, copy_) == 0) {
        SDL_RenderSetScale(renderer_, scale_, scale_);
        for (const SDL_Rect& region : regions) redraw(region);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    held_.swap(recorded_);
    if (regions.empty() && !always) return false;

    // The copy over the layout's box; what is around it is the surround's.
    PixelScale pixels(renderer_);
    const SDL_Rect whole{0, 0, width_, height_};
    SDL_RenderCopy(renderer_, copy_, nullptr, &whole);
    return true;
}

}  // namespace render
