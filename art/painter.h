#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "art/colour.h"
#include "art/fonts.h"

namespace art {

struct Point {
    double x, y;
};

enum class TextAlign { Left, Centre, Right };

// A text as it is painted, for a check of its contrast: its words, its size in units, where
// its glyphs are (their cover of each pixel of a box), and for each pixel they cover whole,
// the colour painted there and the colour under it.
struct PaintedText {
    std::string_view text;
    double size;
    int left, top, w, h;                              // the box, in the picture's pixels
    std::vector<float> cover;                         // w * h, row by row
    std::vector<std::pair<Rgba, std::uint32_t>> ink;  // painted, and under it (0xAARRGGBB)
};
using TextWatcher = std::function<void(const PaintedText&)>;

// Paints one picture by code into memory, in the picture's own units (its box in the layout)
// at `scale` pixels per unit, so a picture is as sharp on a phone as on a desktop. Shapes are
// given as signed distances (negative inside, in units) and edges are smoothed over one pixel;
// paints give the colour at a point, so gradients and patterns are plain functions.
class Painter {
public:
    Painter(double width, double height, double scale, FontShelf& fonts);

    int pixelWidth() const { return pw_; }
    int pixelHeight() const { return ph_; }
    double width() const { return w_; }
    double height() const { return h_; }
    double scale() const { return scale_; }

    // Fills a shape inside the box (x0, y0)-(x1, y1) with `paint`, `opacity` times its alpha.
    template <class Distance, class Paint>
    void fill(double x0, double y0, double x1, double y1, Distance&& distance, Paint&& paint,
              double opacity = 1) {
        const double aa = 1.0 / scale_;  // one pixel in units
        forPixels(x0 - aa, y0 - aa, x1 + aa, y1 + aa, [&](int px, int py, double x, double y) {
            const double d = distance(x, y);
            const double cover = std::clamp(0.5 - d * scale_, 0.0, 1.0);
            if (cover <= 0) return;
            Rgba c = paint(x, y);
            c.a *= static_cast<float>(cover * opacity);
            blend(px, py, c);
        });
    }
    // A soft halo around a shape, outside it only: full strength at its edge, gone `radius`
    // units out.
    template <class Distance>
    void glow(double x0, double y0, double x1, double y1, double radius, Distance&& distance,
              Rgba colour) {
        forPixels(x0 - radius, y0 - radius, x1 + radius, y1 + radius,
                  [&](int px, int py, double x, double y) {
                      const double d = distance(x, y);
                      if (d < 0 || d >= radius) return;
                      const double t = 1 - d / radius;
                      Rgba c = colour;
                      c.a *= static_cast<float>(t * t);
                      blend(px, py, c);
                  });
    }

    // Text with its top edge at y; x is its left edge, centre or right edge.
    template <class Paint>
    void text(std::string_view text, Face face, double size, double x, double y, TextAlign align,
              Paint&& paint, double opacity = 1) {
        const Mask mask = render(text, face, size);
        if (mask.w == 0) return;
        const double mw = mask.w / scale_;
        double left = x;
        if (align == TextAlign::Centre) left -= mw / 2;
        if (align == TextAlign::Right) left -= mw;
        const int ox = static_cast<int>(std::lround(left * scale_));
        const int oy = static_cast<int>(std::lround(y * scale_));
        const bool watching = watcher_ && !rimming_;
        PaintedText watched{
            text, size, ox, oy, mask.w, mask.h, watching ? mask.alpha : std::vector<float>{}, {}};
        for (int j = 0; j < mask.h; ++j) {
            const int py = oy + j;
            if (py < 0 || py >= ph_) continue;
            for (int i = 0; i < mask.w; ++i) {
                const int px = ox + i;
                if (px < 0 || px >= pw_) continue;
                const float cover = mask.alpha[static_cast<std::size_t>(j * mask.w + i)];
                if (cover <= 0) continue;
                Rgba c = paint((px + 0.5) / scale_, (py + 0.5) / scale_);
                c.a *= static_cast<float>(opacity);
                if (watching && cover >= 0.99f) watched.ink.push_back({c, pixel(px, py)});
                c.a *= cover;
                blend(px, py, c);
            }
        }
        if (watching) (*watcher_)(watched);
    }
    // Every text painted from now on is shown to `watcher` (none: null), in every painter.
    static void watchTexts(const TextWatcher* watcher) { watcher_ = watcher; }
    void text(std::string_view text, Face face, double size, double x, double y, TextAlign align,
              Rgba colour) {
        this->text(text, face, size, x, y, align, [colour](double, double) { return colour; });
    }
    // Text with a dark rim around it, for labels on busy or bright faces.
    void outlinedText(std::string_view text, Face face, double size, double x, double y,
                      TextAlign align, Rgba fill, Rgba rim, double rimWidth);
    // Text whose capitals are centred on (cx, cy), as a label on a button.
    template <class Paint>
    void centredText(std::string_view text, Face face, double size, double cx, double cy,
                     Paint&& paint, double opacity = 1) {
        const double top = cy - ascent(face, size) + capHeight(face, size) / 2;
        this->text(text, face, size, cx, top, TextAlign::Centre, paint, opacity);
    }
    void centredText(std::string_view text, Face face, double size, double cx, double cy,
                     Rgba colour) {
        centredText(text, face, size, cx, cy, [colour](double, double) { return colour; });
    }
    // The advance width of a line, the height of a capital and the ascent, in units.
    double textWidth(std::string_view text, Face face, double size);
    double capHeight(Face face, double size);
    double ascent(Face face, double size);

    // The painted picture as a surface of straight-alpha ARGB8888 pixels (caller frees it).
    SDL_Surface* toSurface() const;
    std::uint32_t pixel(int px, int py) const { return pixels_[index(px, py)]; }
    // True when no pixel lets anything behind it show through.
    bool opaque() const {
        return std::all_of(pixels_.begin(), pixels_.end(),
                           [](std::uint32_t p) { return (p >> 24) == 0xFF; });
    }
    // Copies the left half of the picture onto the right half, mirrored: a picture that is
    // symmetric about its centre line need only be painted on the left.
    void mirrorLeftHalf() {
        for (int j = 0; j < ph_; ++j)
            for (int i = 0; i < pw_ / 2; ++i) pixels_[index(pw_ - 1 - i, j)] = pixels_[index(i, j)];
    }
    platform::sdl::FontFace* font(Face face, double size) {
        return fonts_.get(face, static_cast<int>(std::lround(size * scale_)));
    }

private:
    struct Mask {
        int w = 0, h = 0;
        std::vector<float> alpha;
    };
    Mask render(std::string_view text, Face face, double size);

    template <class F>
    void forPixels(double x0, double y0, double x1, double y1, F&& f) {
        const int i0 = std::max(0, static_cast<int>(std::floor(x0 * scale_)));
        const int j0 = std::max(0, static_cast<int>(std::floor(y0 * scale_)));
        const int i1 = std::min(pw_, static_cast<int>(std::ceil(x1 * scale_)));
        const int j1 = std::min(ph_, static_cast<int>(std::ceil(y1 * scale_)));
        for (int j = j0; j < j1; ++j) {
            const double y = (j + 0.5) / scale_;
            for (int i = i0; i < i1; ++i) f(i, j, (i + 0.5) / scale_, y);
        }
    }
    std::size_t index(int px, int py) const {
        return static_cast<std::size_t>(py) * static_cast<std::size_t>(pw_) +
               static_cast<std::size_t>(px);
    }
    // Inline: every fill calls it for each pixel.
    void blend(int px, int py, Rgba c);

    static inline const TextWatcher* watcher_ = nullptr;
    bool rimming_ = false;  // painting an outline's rim, which is no text of its own
    double w_, h_, scale_;
    int pw_, ph_;
    FontShelf& fonts_;
    std::vector<std::uint32_t> pixels_;  // 0xAARRGGBB, straight alpha
};

// ---- Shapes: signed distances in units, negative inside ----

inline double roundedBox(double x, double y, double bx, double by, double bw, double bh, double r) {
    const double qx = std::abs(x - (bx + bw / 2)) - (bw / 2 - r);
    const double qy = std::abs(y - (by + bh / 2)) - (bh / 2 - r);
    const double ox = std::max(qx, 0.0);
    const double oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}
// The length of (dx, dy); std::hypot guards against overflow that layout sizes never reach,
// at several times the cost, and whole-screen fills call this for every pixel.
inline double distanceTo(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}
inline double disc(double x, double y, double cx, double cy, double r) {
    return distanceTo(x - cx, y - cy) - r;
}
inline double segment(double x, double y, Point a, Point b, double halfWidth) {
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double t = std::clamp(((x - a.x) * vx + (y - a.y) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    return distanceTo(x - (a.x + vx * t), y - (a.y + vy * t)) - halfWidth;
}
double polygon(double x, double y, const std::vector<Point>& points);

// A star of `tips` points around (cx, cy).
std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int tips,
                              double turn = 0);

// ---- Paints ----

inline auto solid(Rgba c) {
    return [c](double, double) { return c; };
}
// From `top` at y0 to `bottom` at y1.
inline auto vertical(double y0, Rgba top, double y1, Rgba bottom) {
    return [=](double, double y) {
        return mix(top, bottom, static_cast<float>(std::clamp((y - y0) / (y1 - y0), 0.0, 1.0)));
    };
}
inline auto horizontal(double x0, Rgba left, double x1, Rgba right) {
    return [=](double x, double) {
        return mix(left, right, static_cast<float>(std::clamp((x - x0) / (x1 - x0), 0.0, 1.0)));
    };
}
inline auto radial(double cx, double cy, double r, Rgba inner, Rgba outer) {
    return [=](double x, double y) {
        return mix(inner, outer,
                   static_cast<float>(std::clamp(distanceTo(x - cx, y - cy) / r, 0.0, 1.0)));
    };
}
// Polished gold: bands of light and shade across y, as on a bevelled metal trim.
inline auto gold(double y0, double y1) {
    return [=](double, double y) {
        const double t = std::clamp((y - y0) / (y1 - y0), 0.0, 1.0);
        const Rgba light = hex(0xfff2b0), mid = hex(0xe7b33a), deep = hex(0x94610c);
        if (t < 0.35) return mix(light, mid, static_cast<float>(t / 0.35));
        if (t < 0.7) return mix(mid, deep, static_cast<float>((t - 0.35) / 0.35));
        return mix(deep, hex(0xd39a2a), static_cast<float>((t - 0.7) / 0.3));
    };
}

// "Over" with straight alpha.
inline void Painter::blend(int px, int py, Rgba c) {
    if (c.a <= 0) return;
    std::uint32_t& p = pixels_[index(px, py)];
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    if (c.a >= 1) {  // covers what was there
        p = 0xFF000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
        return;
    }
    const float dr = static_cast<float>((p >> 16) & 0xFF) / 255.0f;
    const float dg = static_cast<float>((p >> 8) & 0xFF) / 255.0f;
    const float db = static_cast<float>(p & 0xFF) / 255.0f;
    const float sa = c.a;
    if ((p >> 24) == 0xFF) {  // over an opaque pixel, the usual case: no division
        const float keep = 1 - sa;
        p = 0xFF000000u | (byte(c.r * sa + dr * keep) << 16) | (byte(c.g * sa + dg * keep) << 8) |
            byte(c.b * sa + db * keep);
        return;
    }
    const float da = static_cast<float>((p >> 24) & 0xFF) / 255.0f;
    const float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    const float keep = da * (1 - sa);
    auto channel = [&](float s, float d) { return byte((s * sa + d * keep) / oa); };
    p = (static_cast<std::uint32_t>(oa * 255.0f + 0.5f) << 24) | (channel(c.r, dr) << 16) |
        (channel(c.g, dg) << 8) | channel(c.b, db);
}

}  // namespace art
