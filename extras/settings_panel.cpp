/*
 * Draws the settings on the panel's card and turns presses and keys into changes of
 * world_.additions->settings, which has to exist. controlBox places each control for both the
 * drawing and the hit test, so what is seen and what can be pressed stay in step. A pointer press
 * or Enter ends in use, which moves one setting to its next value and then calls settingsChanged.
 * No value is cached here: valueText reads the settings afresh at each drawing, and the panel's
 * own state is only the keys' focus.
 */
#include "extras/settings_panel.h"

#include <algorithm>
#include <array>

#include "core/palette.h"
#include "core/pictures.h"
#include "extras/additions.h"
#include "extras/reminder.h"
#include "extras/settings_file.h"

namespace extras {

namespace layout = core::layout;

namespace {

constexpr platform::Color kTitleInk{255, 214, 90};
constexpr double kRowsTop = 64;  // below the card's title strip
constexpr double kRowHeight = 58;
constexpr double kHeadingHeight = 34;
constexpr double kValueWidth = 170;
// Controls 0 to 4 stand in the first column and 5 to 8 in the second, so the order of the Control
// enum decides the layout, and a control added in the middle shifts the rows after it.
constexpr int kFirstColumnRows = 5;

// Each list is in the order presses step through, wrapping from its last entry to its first: 100,
// 75, 50, 25 and 100 again.
constexpr std::array<int, 4> kVolumes{100, 75, 50, 25};
constexpr std::array<Turbo, 4> kTurbos{Turbo::Normal, Turbo::Double, Turbo::Quadruple,
                                       Turbo::Instant};
// A 0 in the two stop lists shows as NEVER through credits, and in kReminders as OFF through
// valueText.
constexpr std::array<double, 5> kWinStops{0, 100, 500, 1000, 5000};
constexpr std::array<double, 5> kBalanceStops{0, 100, 500, 1000, 5000};
constexpr std::array<int, 4> kReminders{0, 15, 30, 60};

// The value after `now` in `values`; after one that is not among them, the first above it.
template <class T, std::size_t N>
T following(const std::array<T, N>& values, T now) {
    // The match is exact, so a setting between two entries misses the list: 250 among the win
    // stops goes on to 500, and 6000, above them all, to 0. kVolumes runs downwards, so the first
    // larger entry met is its top one: a volume of 60 goes to 100, not 75.
    const auto at = std::find(values.begin(), values.end(), now);
    if (at != values.end()) return at + 1 == values.end() ? values.front() : *(at + 1);
    for (T v : values)
        if (v > now) return v;
    return values.front();
}

const char* label(SettingsPanel::Control control) {
    using C = SettingsPanel::Control;
    switch (control) {
        case C::EffectsSound:
            return "SOUND EFFECTS";
        case C::Volume:
            return "VOLUME";
        case C::Vibration:
            return "VIBRATION";
        case C::ReducedMotion:
            return "LESS MOTION";
        case C::Turbo:
            return "TURBO";
        case C::StopOnBonus:
            return "STOP ON BONUS";
        case C::StopOnWin:
            return "STOP ON WIN OF";
        case C::StopBelow:
            return "STOP BELOW";
        case C::Reminder:
            return "REMINDER";
    }
    return "";
}

std::string onOff(bool on) {
    return on ? "ON" : "OFF";
}

// Zero or less stands for a stop that is off. The cast drops a fraction, so 100.9 shows as 100 CR.
std::string credits(double value) {
    if (value <= 0) return "NEVER";
    return std::to_string(static_cast<long long>(value)) + " CR";
}

// The keys' focus: a lit plate a little larger than the value's, behind it, as a ring.
void drawFocus(platform::Canvas& canvas, const layout::Rect& box) {
    canvas.sprite(core::pictureId(core::Picture::PanelButton), 1, box.x - 6, box.y - 6, box.w + 12,
                  box.h + 12);
}

}  // namespace

double SettingsPanel::secondColumn() const {
    const layout::Rect c = card();
    return c.x + c.w / 2;
}

// The box is set in from the right edge of its column: the middle of the card for the first, the
// card's own edge for the second. StopOnWin is 6, so it is row 1 of the second column, its top 64
// + 34 + 58 = 156 below the card's.
layout::Rect SettingsPanel::controlBox(Control control) const {
    const layout::Rect c = card();
    const int index = static_cast<int>(control);
    const bool first = index < kFirstColumnRows;
    const int row = first ? index : index - kFirstColumnRows;
    const double right = first ? secondColumn() : c.x + c.w;
    return {right - screens::kPanelControlMargin - kValueWidth,
            c.y + kRowsTop + kHeadingHeight + row * kRowHeight, kValueWidth,
            layout::kPanelButton.h};
}

std::string SettingsPanel::valueText(Control control) const {
    const Settings& s = world_.additions->settings;
    switch (control) {
        case Control::EffectsSound:
            // The setting is kept as muted while the row is named for the sound, so the value is
            // turned round: ON when effectsMuted is false.
            return onOff(!s.effectsMuted);
        case Control::Volume:
            return std::to_string(s.volume) + "%";
        case Control::Vibration:
            return onOff(s.vibration);
        case Control::ReducedMotion:
            return onOff(s.reducedMotion);
        case Control::Turbo:
            switch (s.turbo) {
                case Turbo::Normal:
                    return "NORMAL";
                case Turbo::Double:
                    return "2X";
                case Turbo::Quadruple:
                    return "4X";
                case Turbo::Instant:
                    return "INSTANT";
            }
            return "";
        case Control::StopOnBonus:
            return s.stopOnBonus ? "YES" : "NO";
        case Control::StopOnWin:
            return credits(s.stopOnWinOf);
        case Control::StopBelow:
            return credits(s.stopBelowBalance);
        case Control::Reminder:
            return s.reminderMinutes > 0 ? std::to_string(s.reminderMinutes) + " MIN" : "OFF";
    }
    return "";
}

void SettingsPanel::drawContent(platform::Canvas& canvas) {
    const layout::Rect c = card();
    canvas.text("SETTINGS", c.x + c.w / 2, c.y + 14, kTitleInk, platform::Align::Center,
                platform::FontSize::Large);
    const double headingY = c.y + kRowsTop;
    canvas.text("SOUND AND MOTION", c.x + screens::kPanelControlMargin, headingY, kTitleInk,
                platform::Align::Left, platform::FontSize::Medium);
    canvas.text("AUTOPLAY AND BREAKS", secondColumn() + screens::kPanelControlMargin, headingY,
                kTitleInk, platform::Align::Left, platform::FontSize::Medium);
    for (int i = 0; i < kControls; ++i) {
        // The cast needs the enumerators to run from 0 to kControls - 1 without a gap, so
        // kControls has to grow with the enum.
        const auto control = static_cast<Control>(i);
        const layout::Rect box = controlBox(control);
        const double left =
            (i < kFirstColumnRows ? c.x : secondColumn()) + screens::kPanelControlMargin;
        canvas.text(label(control), left, box.y + 11, core::palette::kWhite, platform::Align::Left,
                    platform::FontSize::Medium);
        const std::string value = valueText(control);
        // Drawn before the button, which then covers all but a rim of 6 on each side.
        if (focus_ == control) drawFocus(canvas, box);
        screens::drawPanelButton(canvas, box, value.c_str());
    }
}

void SettingsPanel::pressedInside(double x, double y) {
    for (int i = 0; i < kControls; ++i) {
        const auto control = static_cast<Control>(i);
        if (controlBox(control).contains(x, y)) {
            // Asked for before use, while the old settings still stand.
            world_.play(core::SoundId::MenuSelect);
            use(control);
            return;
        }
    }
}

bool SettingsPanel::key(screens::PanelKey key) {
    if (key == screens::PanelKey::Enter) {
        // With no focus shown there is nothing to press: Enter changes nothing and returns false.
        if (!focus_) return false;
        world_.play(core::SoundId::MenuSelect);
        use(*focus_);
        return true;
    }
    if (!focus_) {
        focus_ = Control::EffectsSound;  // the first arrow only shows the focus
        return true;
    }
    int at = static_cast<int>(*focus_);
    switch (key) {
        case screens::PanelKey::Up:
            at = std::max(0, at - 1);
            break;
        case screens::PanelKey::Down:
            // Down runs through both columns as one list: from 4, the foot of the first, it goes
            // to 5, the head of the second, and it stops at 8.
            at = std::min(kControls - 1, at + 1);
            break;
        case screens::PanelKey::Left:
            if (at >= kFirstColumnRows) at -= kFirstColumnRows;
            break;
        case screens::PanelKey::Right:
            // The second column is a row shorter, so from 4 the sum 9 is held to 8. Left from
            // there gives 3, not the 4 it came from.
            if (at < kFirstColumnRows) at = std::min(kControls - 1, at + kFirstColumnRows);
            break;
        case screens::PanelKey::Enter:
            break;
    }
    focus_ = static_cast<Control>(at);
    return true;
}

void SettingsPanel::use(Control control) {
    Settings& s = world_.additions->settings;
    switch (control) {
        case Control::EffectsSound:
            s.effectsMuted = !s.effectsMuted;
            break;
        case Control::Volume:
            s.volume = following(kVolumes, s.volume);
            break;
        case Control::Vibration:
            s.vibration = !s.vibration;
            break;
        case Control::ReducedMotion:
            s.reducedMotion = !s.reducedMotion;
            break;
        case Control::Turbo:
            s.turbo = following(kTurbos, s.turbo);
            break;
        case Control::StopOnBonus:
            s.stopOnBonus = !s.stopOnBonus;
            break;
        case Control::StopOnWin:
            s.stopOnWinOf = following(kWinStops, s.stopOnWinOf);
            break;
        case Control::StopBelow:
            s.stopBelowBalance = following(kBalanceStops, s.stopBelowBalance);
            break;
        case Control::Reminder:
            s.reminderMinutes = following(kReminders, s.reminderMinutes);
            // Called once the new minutes are stored, and before they are written to the file.
            reminderSettingChanged(world_);
            break;
    }
    settingsChanged(world_);
}

}  // namespace extras
