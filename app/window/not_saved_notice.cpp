#include "app/window/not_saved_notice.h"

#include "core/layout.h"

namespace app {

namespace {
constexpr const char* kNotice = "Keno is open elsewhere:\nthis game is not saved";
// The game screen's top right holds the panels' buttons between games: there the notice stands
// below them, in the free corner right of the sign, in shorter lines, during a game too.
constexpr const char* kNarrowNotice = "Not saved:\nKeno is open\nelsewhere";
constexpr double kMargin = 8;
constexpr double kRightOfSignTop = 54;
constexpr double kShadow = 1.5;
constexpr platform::Color kInk{255, 214, 72, 255};
constexpr platform::Color kShade{0, 0, 0, 200};
}  // namespace

void drawNotSavedNotice(platform::Canvas& canvas, bool gameScreen) {
    const char* text = gameScreen ? kNarrowNotice : kNotice;
    const double right = core::layout::kWidth - kMargin;
    const double top = gameScreen ? kRightOfSignTop : kMargin;
    // A shadow below and to the right: readable over the light and the dark parts of a screen.
    canvas.text(text, right + kShadow, top + kShadow, kShade, platform::Align::Right,
                platform::FontSize::Small);
    canvas.text(text, right, top, kInk, platform::Align::Right, platform::FontSize::Small);
}

}  // namespace app
