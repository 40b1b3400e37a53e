#pragma once
// How a colour reads: its relative luminance and the contrast of two of them as WCAG 2 defines
// them, and the same colour as seen with one kind of cone missing (Machado, Oliveira and
// Fernandes 2009, severity 1.0, applied in linear RGB).
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace testing_support {

struct Linear {
    double r, g, b;
};

inline double linearChannel(double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double encodedChannel(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return 255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}
inline Linear linear(Uint8 r, Uint8 g, Uint8 b) {
    return {linearChannel(r), linearChannel(g), linearChannel(b)};
}
inline double luminance(const Linear& c) {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}
inline double luminance(Uint8 r, Uint8 g, Uint8 b) {
    return luminance(linear(r, g, b));
}
// WCAG 2's contrast ratio of two relative luminances, 1 to 21.
inline double contrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

enum class Vision { Grey, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions{Vision::Grey, Vision::Protanopia,
                                                Vision::Deuteranopia, Vision::Tritanopia};
inline const char* visionName(Vision v) {
    switch (v) {
        case Vision::Grey:
            return "grey";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
    }
    return "?";
}

// The colour as that vision sees it, in linear RGB (grey: the luminance in every channel).
inline Linear seenWith(Vision v, const Linear& c) {
    using Matrix = std::array<std::array<double, 3>, 3>;
    static constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                                         {0.114503, 0.786281, 0.099216},
                                         {-0.003882, -0.048116, 1.051998}}};
    static constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                           {0.280085, 0.672501, 0.047413},
                                           {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                                         {-0.078411, 0.930809, 0.147602},
                                         {0.004733, 0.691367, 0.303900}}};
    const Matrix* m = nullptr;
    switch (v) {
        case Vision::Grey: {
            const double y = luminance(c);
            return {y, y, y};
        }
        case Vision::Protanopia:
            m = &kProtanopia;
            break;
        case Vision::Deuteranopia:
            m = &kDeuteranopia;
            break;
        case Vision::Tritanopia:
            m = &kTritanopia;
            break;
    }
    const auto row = [&](int i) {
        const auto& r = (*m)[static_cast<std::size_t>(i)];
        return std::clamp(r[0] * c.r + r[1] * c.g + r[2] * c.b, 0.0, 1.0);
    };
    return {row(0), row(1), row(2)};
}

// A picture of ARGB8888 pixels as that vision sees it (a new surface; the caller frees it).
inline SDL_Surface* seenPicture(Vision v, SDL_Surface* picture) {
    SDL_Surface* out = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!out) return nullptr;
    SDL_LockSurface(out);
    for (int y = 0; y < out->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < out->w; ++x) {
            const Uint32 p = row[x];
            const Linear seen =
                seenWith(v, linear(static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8),
                                   static_cast<Uint8>(p)));
            const auto enc = [](double c) {
                return static_cast<Uint32>(std::lround(encodedChannel(c)));
            };
            row[x] = (p & 0xFF000000u) | enc(seen.r) << 16 | enc(seen.g) << 8 | enc(seen.b);
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

}  // namespace testing_support
