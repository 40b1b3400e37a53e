#pragma once
#include "screens/panel.h"

namespace extras {

// The settings over the lobby or the game screen between games.
class SettingsPanel final : public screens::Panel {
public:
    explicit SettingsPanel(core::World& world) : Panel(world, screens::PanelKind::Settings) {}
    const char* name() const override { return "FxSettingsPanel"; }
    void drawContent(platform::Canvas& canvas) override;
    double secondColumn() const override;
};

}  // namespace extras
