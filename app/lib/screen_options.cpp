/*
 * Turns the texts of the screen options into numbers and judges whether they make a usable screen
 * together. Each reader refuses a bad value by returning none or false and leaves the message to
 * its caller. The readers check one option at a time, so screenProblem has to run after all three,
 * on the combined screen.
 */
#include "app/lib/screen_options.h"

#include <array>
#include <charconv>
#include <cmath>

namespace app {

namespace {
constexpr double kLeastSide = 200, kMostSide = 3000;
constexpr double kLeastScale = 0.5, kMostScale = 4;
constexpr double kMostInset = 3000;
// A picture of the screen is at most this many pixels across and down.
constexpr double kMostPixels = 8192;

// A number, the whole text: no sign, no spaces, no exponent; finite.
std::optional<double> plainNumber(std::string_view text) {
    // The first character must be a digit, so ".5", "-1", "inf" and "nan" stop here, though
    // from_chars would take them.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) != 0)) return {};
    // Digits and one point only: the browser's library reads doubles in the general format.
    int points = 0;
    for (char c : text) {
        if (c == '.')
            ++points;
        else if (c < '0' || c > '9')
            return {};
    }
    // from_chars would stop at a second point, so "1.2.3" is refused before it gets there.
    if (points > 1) return {};
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A long enough run of digits is past a double's range and comes back as an error in ec, not
    // as a number.
    if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return {};
    return value;
}

// An empty text passes the loop and is refused by plainNumber, so "x390" and "844x" both fail.
std::optional<double> wholeNumber(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return {};
    return plainNumber(text);
}
}  // namespace

std::optional<HeadlessScreen> screenSize(std::string_view text) {
    // The first x divides the text; a second one, as in "844x390x2", lands in the height and is
    // refused there as a non-digit.
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos) return {};
    const auto w = wholeNumber(text.substr(0, by));
    const auto h = wholeNumber(text.substr(by + 1));
    if (!w || !h || *w < kLeastSide || *w > kMostSide || *h < kLeastSide || *h > kMostSide)
        return {};
    HeadlessScreen screen;
    screen.width = *w;
    screen.height = *h;
    return screen;
}

std::optional<double> deviceScale(std::string_view text) {
    const auto s = plainNumber(text);
    if (!s || *s < kLeastScale || *s > kMostScale) return {};
    return s;
}

bool readInsets(std::string_view text, HeadlessScreen& screen) {
    // The values are gathered here first, so a text refused at its third number leaves the
    // caller's screen untouched.
    std::array<double, 4> insets{};
    for (std::size_t i = 0; i < insets.size(); ++i) {
        const std::size_t comma = text.find(',');
        const bool last = i + 1 == insets.size();
        // The first three values need a comma after them and the fourth must have none: "1,2,3"
        // fails at the third value, "1,2,3,4,5" at the fourth.
        if (last != (comma == std::string_view::npos)) return false;
        const auto v = plainNumber(text.substr(0, comma));
        if (!v || *v > kMostInset) return false;
        insets[i] = *v;
        text = last ? std::string_view() : text.substr(comma + 1);
    }
    screen.left = insets[0];
    screen.top = insets[1];
    screen.right = insets[2];
    screen.bottom = insets[3];
    return true;
}

std::optional<ScreenProblem> screenProblem(const HeadlessScreen& s) {
    // Shortest form that reads back as the same double, so 844 prints without decimals and 2.625
    // in full.
    const auto figure = [](double v) {
        char buffer[32];
        const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        return ec == std::errc{} ? std::string(buffer, ptr) : std::string("?");
    };
    // For 844 x 390 with insets 47,0,47,21 the safe area is 750 x 369, which passes.
    if (s.safeWidth() < kSmallestSafeSide || s.safeHeight() < kSmallestSafeSide)
        return ScreenProblem{"--safe-area", "the insets leave " + figure(s.safeWidth()) + " x " +
                                                figure(s.safeHeight()) + " of the " +
                                                figure(s.width) + " x " + figure(s.height) +
                                                " screen; the safe area needs at least " +
                                                figure(kSmallestSafeSide) + " CSS pixels each way"};
    // Both sides and the scale can be in range and still fail here: 3000 at a scale of 4 is 12000
    // pixels, past 8192.
    if (std::round(s.width * s.scale) > kMostPixels || std::round(s.height * s.scale) > kMostPixels)
        return ScreenProblem{"--scale", "a " + figure(s.width) + " x " + figure(s.height) +
                                            " screen at " + figure(s.scale) +
                                            " pixels a CSS pixel is more than " +
                                            figure(kMostPixels) + " pixels across or down"};
    return std::nullopt;
}

}  // namespace app
