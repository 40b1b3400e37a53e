/*
 * Fixes the sheet and the button's availability at construction, so drawing and presses go by the
 * same answer throughout.
 */
#include "screens/stats_panel.h"

#include "screens/panels.h"
#include "screens/stats_view.h"

namespace screens {

StatsPanel::StatsPanel(core::World& world)
    : Panel(world, PanelKind::Stats),
      sheet_(statsSheet(world.s)),
      hotCold_(panelAvailable(PanelKind::HotCold)) {}

void StatsPanel::drawContent(platform::Canvas& canvas) {
    drawStats(canvas, card(), sheet_, hotCold_);
}

void StatsPanel::pressedInside(double x, double y) {
    // With no button drawn, a press on its place does nothing.
    if (!hotCold_ || !statsHotColdBox(card()).contains(x, y)) return;
    world_.play(core::SoundId::MenuSelect);
    togglePanel(world_, PanelKind::HotCold);
}

}  // namespace screens
