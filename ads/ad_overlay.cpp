/*
 * Sets the picture, size, depth and placement of the overlay, its button and its spinner, and
 * draws the session's figures on the overlay. The three share the Middle placement, so they keep
 * their positions relative to one another.
 */
#include "ads/ad_overlay.h"

#include "core/layout.h"
#include "core/number_text.h"
#include "core/palette.h"
#include "core/pictures.h"

namespace ads {

namespace layout = core::layout;

void AdTransparent::onCreate() {
    picture = core::pictureId(core::Picture::AdTransparent);
    w = layout::kAdTransparent.w;
    h = layout::kAdTransparent.h;
    depth = 60;
    placement = platform::Placement::Middle;
}

// The session summary, drawn over the overlay until the spinner takes its place.
void AdTransparent::onDraw(platform::Canvas& canvas) {
    Object::onDraw(canvas);
    // Returning here also skips the update of sessionpercent, which keeps the value from the last
    // time the summary was drawn.
    if (scene().exists<AdSpinner>()) return;
    core::GameState& s = world_.s;
    // Drawing writes this field of the game state. The test avoids a division by zero, so a
    // session with nothing wagered shows 0; 45 won on 60 wagered gives 75.
    s.sessionpercent = s.sessionwagered > 0 ? s.sessionmoney / s.sessionwagered * 100 : 0;
    const double x = layout::kSummaryCentreX;
    double y = layout::kSummaryTop;
    canvas.text("CURRENT SESSION", x, y, core::palette::kOrange, platform::Align::Center,
                platform::FontSize::Large);
    y += layout::kSummaryLineHeight;
    canvas.text("WAGERED: $" + core::numberText(s.sessionwagered) + "     WON: $" +
                    core::numberText(s.sessionmoney),
                x, y, core::palette::kWhite, platform::Align::Center, platform::FontSize::Medium);
    y += layout::kSummaryLineHeight;
    canvas.text("PAYBACK PERCENTAGE: " + core::numberText(s.sessionpercent) + "%", x, y,
                core::palette::kYellow, platform::Align::Center, platform::FontSize::Medium);
}

void AdContinue::onCreate() {
    picture = core::pictureId(core::Picture::AdContinue);
    w = layout::kAdContinue.w;
    h = layout::kAdContinue.h;
    depth = 61;
    placement = platform::Placement::Middle;
}

void AdSpinner::onCreate() {
    picture = core::pictureId(core::Picture::AdSpinner);
    frameCount = core::kSpinnerFrames;
    frameSpeed = 0.5;
    w = layout::kAdSpinnerSize;
    h = layout::kAdSpinnerSize;
    depth = 62;
    placement = platform::Placement::Middle;
}

// Drawn centred on its position.
void AdSpinner::onDraw(platform::Canvas& canvas) {
    // The spinner is created at (480, 320), and taking off half its size puts the picture's middle
    // there.
    canvas.sprite(picture, shownFrame(), x - w / 2, y - h / 2, w, h);
}

}  // namespace ads
