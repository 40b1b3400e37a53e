// The words painted on the game's pictures (button labels, plaques, the curtains' signs) against
// what they are painted over, by WCAG 2's contrast: 4.5:1, or 3:1 for words of 24 units and
// more (a layout unit is a CSS pixel in a cabinet of 960 x 640). The painter shows the test
// each text it paints: the colour of every pixel its glyphs cover whole, and the colour under
// it. Exempt: the looks of disabled controls and the simulated advertisements.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "art/painter.h"
#include "art/paintings.h"
#include "art/picture_list.h"
#include "core/pictures.h"
#include "platform/sdl/sdl_session.h"
#include "tests/support/colour_vision.h"

namespace {

using core::Picture;
using testing_support::contrastRatio;
using testing_support::luminance;

double luminanceOf(const art::Rgba& c) {
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
    return luminance(channel(c.r), channel(c.g), channel(c.b));
}
art::Rgba colourOf(std::uint32_t argb) {
    return {static_cast<float>((argb >> 16) & 0xFF) / 255,
            static_cast<float>((argb >> 8) & 0xFF) / 255, static_cast<float>(argb & 0xFF) / 255,
            static_cast<float>(argb >> 24) / 255};
}
std::vector<std::string> words;  // of the texts painted, in order

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The frames that show a control that cannot be pressed, and the advertisements.
bool exempt(int picture, int frame) {
    using core::pictureId;
    for (Picture ad : {Picture::AdSpinner, Picture::AdTransparent})
        if (picture == pictureId(ad)) return true;
    for (Picture button :
         {Picture::StartRoll, Picture::BetOne, Picture::BetMax, Picture::QuickPick, Picture::Erase})
        if (picture == pictureId(button) && frame == 1) return true;
    return picture == art::kBannerPicture || picture == art::kInterstitialPicture || frame < 0;
}

// The median luminance round a text's glyphs in the finished picture: the pixels they leave
// uncovered within two pixels of them (a rim or a shadow painted for them counts as behind).
std::optional<double> around(const art::Painter& p, const art::PaintedText& t) {
    constexpr int kReach = 2;
    const auto coverAt = [&](int x, int y) {
        const int i = x - t.left, j = y - t.top;
        return i < 0 || j < 0 || i >= t.w || j >= t.h
                   ? 0.0f
                   : t.cover[static_cast<std::size_t>(j * t.w + i)];
    };
    std::vector<double> behind;
    for (int y = std::max(0, t.top - kReach); y < std::min(p.pixelHeight(), t.top + t.h + kReach);
         ++y)
        for (int x = std::max(0, t.left - kReach);
             x < std::min(p.pixelWidth(), t.left + t.w + kReach); ++x) {
            if (coverAt(x, y) > 0) continue;
            bool near = false;
            for (int dy = -kReach; dy <= kReach && !near; ++dy)
                for (int dx = -kReach; dx <= kReach && !near; ++dx)
                    near = coverAt(x + dx, y + dy) >= 0.5f;
            const art::Rgba c = colourOf(p.pixel(x, y));
            if (near && c.a >= 1) behind.push_back(luminanceOf(c));
        }
    if (behind.size() < 10) return std::nullopt;  // on what shows through: not this picture's
    return median(behind);
}

TEST(PaintedTextContrast, EveryWordOnEveryPictureReads) {
    platform::sdl::SdlSession session{0};
    art::FontShelf fonts;
    std::vector<art::PaintedText> painted;
    const art::TextWatcher watcher = [&](const art::PaintedText& t) {
        painted.push_back(t);
        painted.back().text = {};
        words.push_back(std::string(t.text));
    };
    art::Painter::watchTexts(&watcher);
    for (const art::PictureShape& s : art::allPictures()) {
        for (int f = 0; f < s.frames; ++f) {
            if (exempt(s.picture, f)) continue;
            painted.clear();
            words.clear();
            const art::Bleed b = art::bleed(s.picture);
            art::Painter painter(s.w + b.left + b.right, s.h + b.top + b.bottom, 1, fonts);
            art::paintPicture(painter, s.picture, f);
            for (std::size_t i = 0; i < painted.size(); ++i) {
                const art::PaintedText& t = painted[i];
                // A layer under the same words painted again over it (a shadow, a gloss) is
                // part of how the top one is drawn.
                const bool under = std::any_of(
                    painted.begin() + static_cast<std::ptrdiff_t>(i) + 1, painted.end(),
                    [&](const art::PaintedText& o) {
                        return words[static_cast<std::size_t>(&o - painted.data())] == words[i] &&
                               std::abs(o.left - t.left) <= 4 && std::abs(o.top - t.top) <= 4;
                    });
                if (under) continue;
                std::vector<double> ink;
                for (const auto& [colour, below] : t.ink) {
                    const art::Rgba back = colourOf(below);
                    ink.push_back(luminanceOf(art::mix(back, art::withAlpha(colour, 1), colour.a)));
                }
                const std::optional<double> back = around(painter, t);
                if (ink.size() < 10 || !back) continue;
                const double contrast = contrastRatio(median(ink), *back);
                EXPECT_GE(contrast, t.size >= 24 ? 3.0 : 4.5)
                    << s.name << " frame " << f << ": \"" << words[i] << "\" (" << t.size
                    << " units) at " << contrast << ":1";
            }
        }
    }
    art::Painter::watchTexts(nullptr);
}

}  // namespace
