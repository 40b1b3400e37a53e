#pragma once
#include <optional>
#include <string>

#include "screens/panel.h"

namespace extras {

// The settings over the lobby or the game screen between games: sound and motion in the first
// column, autoplay's stops and the reminder in the second. Each setting is a row with its
// value on a button; a press moves it to the next value, keeps it in the settings' file and
// applies it. The arrows show a focus on one value (Up and Down down the rows, Left and Right
// across the columns) and Enter presses it.
class SettingsPanel final : public screens::Panel {
public:
    enum class Control {
        EffectsSound,
        Volume,
        Vibration,
        ReducedMotion,
        Turbo,
        StopOnBonus,
        StopOnWin,
        StopBelow,
        Reminder,
    };
    static constexpr int kControls = 9;

    explicit SettingsPanel(core::World& world) : Panel(world, screens::PanelKind::Settings) {}
    const char* name() const override { return "FxSettingsPanel"; }
    void drawContent(platform::Canvas& canvas) override;
    double secondColumn() const override;
    void pressedInside(double x, double y) override;
    bool key(screens::PanelKey key) override;

    core::layout::Rect controlBox(Control control) const;
    std::string valueText(Control control) const;
    void use(Control control);
    // The control the keys are on, none before the first arrow.
    std::optional<Control> focused() const { return focus_; }

private:
    std::optional<Control> focus_;
};

}  // namespace extras
