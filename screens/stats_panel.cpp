/*
 * Fills the sheet from the world's state at construction; each draw reuses it within the card's
 * current box.
 */
#include "screens/stats_panel.h"

#include "screens/stats_view.h"

namespace screens {

StatsPanel::StatsPanel(core::World& world)
    : Panel(world, PanelKind::Stats), sheet_(statsSheet(world.s)) {}

void StatsPanel::drawContent(platform::Canvas& canvas) {
    drawStats(canvas, card(), sheet_);
}

}  // namespace screens
