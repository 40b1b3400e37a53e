/*
 * Sets up a picture's pixel buffer, turns text into coverage masks, measures text, and copies the
 * finished pixels to an SDL surface; it also supplies polygon distances and star outlines for
 * fills. Callers work in layout units: fonts are fetched at the scaled pixel size, and their
 * measurements are divided by the scale on the way back.
 */
#include "art/painter.h"

namespace art {

// The small subtraction keeps floating-point noise from adding a pixel: 100 units at scale 1.1 can
// come to just over 110 and must stay 110, not 111. Each side is at least one pixel, and the
// picture starts fully transparent.
Painter::Painter(double width, double height, double scale, FontShelf& fonts)
    : w_(width),
      h_(height),
      scale_(scale),
      pw_(std::max(1, static_cast<int>(std::ceil(width * scale - 1e-6)))),
      ph_(std::max(1, static_cast<int>(std::ceil(height * scale - 1e-6)))),
      fonts_(fonts),
      pixels_(static_cast<std::size_t>(pw_) * static_cast<std::size_t>(ph_), 0) {}

// Keeps only the alpha of the rendered text, as 0 to 1. Without a font or surface the mask stays
// zero wide, which text() takes as nothing to paint.
Painter::Mask Painter::render(std::string_view text, Face face, double size) {
    Mask mask;
    platform::sdl::FontFace* f = font(face, size);
    if (!f) return mask;
    SDL_Surface* argb = f->render(text);
    if (!argb) return mask;
    mask.w = argb->w;
    mask.h = argb->h;
    mask.alpha.resize(static_cast<std::size_t>(mask.w * mask.h));
    SDL_LockSurface(argb);
    for (int j = 0; j < mask.h; ++j) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const Uint8*>(argb->pixels) + j * argb->pitch);
        for (int i = 0; i < mask.w; ++i)
            mask.alpha[static_cast<std::size_t>(j * mask.w + i)] =
                static_cast<float>((row[i] >> 24) & 0xFF) / 255.0f;
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return mask;
}

void Painter::outlinedText(std::string_view text, Face face, double size, double x, double y,
                           TextAlign align, Rgba fill, Rgba rim, double rimWidth) {
    // The rim is the same text stamped every 30 degrees around a circle, then covered by the fill.
    // The flag keeps these stamps from the text watcher.
    constexpr int kRimSteps = 12;
    rimming_ = true;
    for (int k = 0; k < kRimSteps; ++k) {
        const double angle = 2 * M_PI * k / kRimSteps;
        this->text(text, face, size, x + rimWidth * std::cos(angle), y + rimWidth * std::sin(angle),
                   align, rim);
    }
    rimming_ = false;
    this->text(text, face, size, x, y, align, fill);
}

double Painter::textWidth(std::string_view text, Face face, double size) {
    platform::sdl::FontFace* f = font(face, size);
    return f ? f->width(text) / scale_ : 0;
}

double Painter::capHeight(Face face, double size) {
    platform::sdl::FontFace* f = font(face, size);
    return f ? f->capTop() / scale_ : size * 0.7;
}

double Painter::ascent(Face face, double size) {
    platform::sdl::FontFace* f = font(face, size);
    return f ? f->ascent() / scale_ : size;
}

SDL_Surface* Painter::toSurface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw_, ph_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    // Copied row by row because the surface's pitch may exceed the picture's width.
    for (int j = 0; j < ph_; ++j)
        std::copy_n(
            pixels_.data() + index(0, j), pw_,
            reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + j * s->pitch));
    SDL_UnlockSurface(s);
    return s;
}

// Compares squared distances, so one root at the end suffices. The outline closes itself and needs
// at least one point.
double polygon(double x, double y, const std::vector<Point>& v) {
    double d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
    double sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const double ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        const double wx = x - v[i].x, wy = y - v[i].y;
        const double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
        const double bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        const bool c1 = y >= v[i].y, c2 = y<v[j].y, c3 = ex * wy> ey * wx;
        // Each edge crossed flips the sign, so an odd count means inside, negative. The half-open
        // range of y counts a shared corner once.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int tips,
                              double turn) {
    std::vector<Point> points;
    for (int k = 0; k < tips * 2; ++k) {
        const double r = k % 2 == 0 ? outer : inner;
        // Five tips give ten points 36 degrees apart, the first straight up when turn is 0, as y
        // grows downwards.
        const double a = turn - M_PI / 2 + M_PI * k / tips;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

}  // namespace art
