#include "app/window/not_saved_notice.h"

#include "core/layout.h"

namespace app {

namespace {
struct NoticeText {
    const char* wide;    // the lobby's top right corner: two lines
    const char* narrow;  // right of the game screen's sign: three short lines
};

// The game screen's top right holds the panels' buttons between games: there the notice stands
// below them, in the free corner right of the sign, in shorter lines, during a game too.
NoticeText textOf(SaveNotice notice) {
    switch (notice) {
        case SaveNotice::OpenElsewhere:
            return {"Keno is open elsewhere:\nthis game is not saved",
                    "Not saved:\nKeno is open\nelsewhere"};
        case SaveNotice::LockLost:
            return {"keno.lock was removed:\nthis game is no longer saved",
                    "Not saved:\nkeno.lock was\nremoved"};
        case SaveNotice::CannotWrite:
            return {"Not saved: the disk is full\nor the folder cannot be written",
                    "Not saved:\ndisk full or\nnot writable"};
        case SaveNotice::TooLarge:
            return {"Not saved: the numbers are\ntoo large for the save file",
                    "Not saved:\nnumbers too\nlarge"};
        case SaveNotice::KeptAsItIs:
            return {"Not saved: the save file\ncould not be read",
                    "Not saved:\nsave file\nunreadable"};
        case SaveNotice::RecallNotKept:
            return {"The recall could not be kept:\nhistory.ini cannot be written",
                    "Recall not\nkept: cannot\nwrite history"};
        case SaveNotice::None:
            break;
    }
    return {nullptr, nullptr};
}

constexpr double kMargin = 8;
constexpr double kRightOfSignTop = 54;
constexpr double kShadow = 1.5;
constexpr platform::Color kInk{255, 214, 72, 255};
constexpr platform::Color kShade{0, 0, 0, 200};
}  // namespace

void drawNotSavedNotice(platform::Canvas& canvas, SaveNotice notice, bool gameScreen) {
    const NoticeText texts = textOf(notice);
    const char* text = gameScreen ? texts.narrow : texts.wide;
    if (text == nullptr) return;
    const double right = core::layout::kWidth - kMargin;
    const double top = gameScreen ? kRightOfSignTop : kMargin;
    // In the corner of the whole arrangement, whatever part of the layout stands there.
    canvas.setPlacement(platform::Placement::OverAll);
    // A shadow below and to the right: readable over the light and the dark parts of a screen.
    canvas.text(text, right + kShadow, top + kShadow, kShade, platform::Align::Right,
                platform::FontSize::Small);
    canvas.text(text, right, top, kInk, platform::Align::Right, platform::FontSize::Small);
}

}  // namespace app
