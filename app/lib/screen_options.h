#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/lib/screen_fit.h"

namespace app {

// The screen a headless run draws and dumps, and its device pixel ratio (output pixels to a CSS
// pixel). Without options, the window's first size: the layout's 960 x 640 at one pixel each.
struct HeadlessScreen : ScreenArea {
    double scale = 1;
};

// What each option takes, as the messages that refuse one say it.
inline constexpr const char* kScreenSizes = "WIDTHxHEIGHT in whole CSS pixels from 200 to 3000";
inline constexpr const char* kScales = "a device pixel ratio from 0.5 to 4";
inline constexpr const char* kInsets = "LEFT,TOP,RIGHT,BOTTOM in CSS pixels from 0 to 3000";
// The smallest safe area the insets may leave, in CSS pixels each way.
inline constexpr double kSmallestSafeSide = 100;

// `--screen`: "844x390"; none for anything else.
std::optional<HeadlessScreen> screenSize(std::string_view text);
// `--scale`: "2", "2.625"; none for anything else.
std::optional<double> deviceScale(std::string_view text);
// `--safe-area`: "47,0,47,21" into `screen`'s insets; false for anything else.
bool readInsets(std::string_view text, HeadlessScreen& screen);
// Why the three together cannot be a screen, with the option to blame: insets that leave too
// little of it, or more output pixels than a picture may have. None: they can.
struct ScreenProblem {
    const char* option;
    std::string why;
};
std::optional<ScreenProblem> screenProblem(const HeadlessScreen& screen);

}  // namespace app
