#include "extras/settings_panel.h"

namespace extras {

void SettingsPanel::drawContent(platform::Canvas& canvas) {
    const core::layout::Rect c = card();
    canvas.text("SETTINGS", c.x + c.w / 2, c.y + 20, {255, 214, 90}, platform::Align::Center,
                platform::FontSize::Large);
}

double SettingsPanel::secondColumn() const {
    const core::layout::Rect c = card();
    return c.x + c.w / 2;
}

}  // namespace extras
