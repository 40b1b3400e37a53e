#include "app/window/not_saved_notice.h"

#include "core/layout.h"

namespace app {

namespace {
constexpr const char* kNotice = "Keno is open elsewhere:\nthis game is not saved";
constexpr double kMargin = 8;
constexpr double kShadow = 1.5;
constexpr platform::Color kInk{255, 214, 72, 255};
constexpr platform::Color kShade{0, 0, 0, 200};
}  // namespace

void drawNotSavedNotice(platform::Canvas& canvas) {
    const double right = core::layout::kWidth - kMargin;
    // A shadow below and to the right: readable over the light and the dark parts of a screen.
    canvas.text(kNotice, right + kShadow, kMargin + kShadow, kShade, platform::Align::Right,
                platform::FontSize::Small);
    canvas.text(kNotice, right, kMargin, kInk, platform::Align::Right, platform::FontSize::Small);
}

}  // namespace app
