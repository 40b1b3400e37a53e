/*
 * Builds the sheet once, in the constructor, from a copy of the world's counts (default ones
 * without additions), and draws that same sheet every time.
 */
#include "extras/hot_cold_panel.h"

#include "extras/additions.h"

namespace extras {

namespace {
HotColdCounts countsOf(const core::World& world) {
    return world.additions ? world.additions->hotCold.counts : HotColdCounts{};
}
}  // namespace

HotColdPanel::HotColdPanel(core::World& world)
    : Panel(world, screens::PanelKind::HotCold), sheet_(hotColdSheet(countsOf(world))) {}

void HotColdPanel::drawContent(platform::Canvas& canvas) {
    drawHotCold(canvas, card(), sheet_);
}

}  // namespace extras
