#pragma once
#include <algorithm>
#include <cstdint>

namespace art {

// A colour with straight alpha, each channel 0 to 1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

constexpr Rgba hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            alpha};
}

constexpr Rgba mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

constexpr Rgba withAlpha(Rgba c, float alpha) {
    c.a = alpha;
    return c;
}

// Lighter (amount > 0) or darker (amount < 0), keeping the hue.
constexpr Rgba shade(const Rgba& c, float amount) {
    return amount >= 0 ? mix(c, Rgba{1, 1, 1, c.a}, amount) : mix(c, Rgba{0, 0, 0, c.a}, -amount);
}

// The same colour without its hue: how the picture reads to a player who cannot tell colours.
constexpr Rgba grey(const Rgba& c) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

}  // namespace art
