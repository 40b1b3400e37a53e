/*
 * Shows the time played and the session's net with two buttons, and acts on the one pressed. Both
 * figures are computed anew at each drawing, so they go on changing while the panel is open.
 * controlBox gives the buttons' places to drawing and pressing alike, and pressedInside passes a
 * hit on to use, which closes the panel.
 */
#include "extras/reminder_panel.h"

#include <string>

#include "core/palette.h"
#include "extras/additions.h"
#include "screens/game_screen.h"
#include "screens/panels.h"

namespace extras {

namespace layout = core::layout;

namespace {
constexpr double kButtonWidth = 220;
constexpr platform::Color kTitleInk{255, 214, 90};
// "1 h 05 min".
std::string playedWords(double seconds) {
    const std::string hm = playedText(seconds);
    const auto colon = hm.find(':');
    // playedText puts a colon between hours and minutes, so "1:05" is cut into "1" and "05"; a
    // change of that format must be followed here.
    return hm.substr(0, colon) + " h " + hm.substr(colon + 1) + " min";
}

}  // namespace

double ReminderPanel::secondColumn() const {
    const layout::Rect c = card();
    return c.x + c.w / 2;
}

// The one source of each button's rectangle: a button moved here moves its picture and its
// pressing area together. The tops are 80 units apart, so a button height above 80 would make them
// overlap.
layout::Rect ReminderPanel::controlBox(Control control) const {
    const layout::Rect c = card();
    const double x = c.x + c.w - screens::kPanelControlMargin - kButtonWidth;
    // Upright, the top of the second column stands under the settings' own button.
    const double y = control == Control::KeepPlaying ? c.y + 150 : c.y + 230;
    return {x, y, kButtonWidth, layout::kPanelButton.h};
}

void ReminderPanel::drawContent(platform::Canvas& canvas) {
    const layout::Rect c = card();
    canvas.text("TIME FOR A BREAK?", c.x + c.w / 2, c.y + 14, kTitleInk, platform::Align::Center,
                platform::FontSize::Large);
    const double x = c.x + 40;
    canvas.text("You have played", x, c.y + 96, core::palette::kWhite, platform::Align::Left,
                platform::FontSize::Medium);
    canvas.text(playedWords(sessionSeconds(world_)), x, c.y + 126, kTitleInk, platform::Align::Left,
                platform::FontSize::Large);
    canvas.text("Your net this session", x, c.y + 190, core::palette::kWhite, platform::Align::Left,
                platform::FontSize::Medium);
    canvas.text(netText(sessionNet(world_)), x, c.y + 220, kTitleInk, platform::Align::Left,
                platform::FontSize::Large);
    canvas.text("The credits are play money.", x, c.y + 300, screens::kPanelDimInk,
                platform::Align::Left, platform::FontSize::Small);
    screens::drawPanelButton(canvas, controlBox(Control::KeepPlaying), "KEEP PLAYING");
    screens::drawPanelButton(canvas, controlBox(Control::Leave), "LEAVE");
}

void ReminderPanel::pressedInside(double x, double y) {
    for (Control control : {Control::KeepPlaying, Control::Leave})
        if (controlBox(control).contains(x, y)) {
            world_.play(core::SoundId::MenuSelect);
            use(control);
            return;
        }
}

void ReminderPanel::use(Control control) {
    // Taken before the panel is closed, so that the steps after closePanel do not go through a
    // member of this panel.
    core::World& world = world_;
    screens::closePanel(world);
    // The reminder can be left from another screen too; there LEAVE only closes it.
    if (control == Control::Leave && world.scene.screenName() == screens::kGameScreen)
        screens::leaveGameScreen(world);
}

}  // namespace extras
