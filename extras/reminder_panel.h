#pragma once
#include "screens/panel.h"

namespace extras {

// The reminder: how long the player has played and the session's net, with KEEP PLAYING
// (closes it) and LEAVE (to the lobby, as HOME goes).
class ReminderPanel final : public screens::Panel {
public:
    enum class Control { KeepPlaying, Leave };

    explicit ReminderPanel(core::World& world) : Panel(world, screens::PanelKind::Reminder) {}
    const char* name() const override { return "FxReminderPanel"; }
    void drawContent(platform::Canvas& canvas) override;
    double secondColumn() const override;
    void pressedInside(double x, double y) override;

    core::layout::Rect controlBox(Control control) const;
    void use(Control control);
};

}  // namespace extras
