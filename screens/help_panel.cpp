/*
 * Keeps one ready sheet of figures for the chosen spot count and rebuilds it whole on each new
 * choice, so drawing works out no odds.
 */
#include "screens/help_panel.h"

#include "game/paytable.h"
#include "screens/help_view.h"

namespace screens {

HelpPanel::HelpPanel(core::World& world) : Panel(world, PanelKind::Help) {
    choose(helpSpotsFor(world.s));
}

void HelpPanel::choose(int spots) {
    // The bet is read at this moment; a later change shows only after another choice.
    sheet_ = helpSheet(spots, world_.s.bet);
}

void HelpPanel::drawContent(platform::Canvas& canvas) {
    drawHelp(canvas, card(), sheet_);
}

void HelpPanel::pressedInside(double x, double y) {
    const int spots = helpSelectorAt(card(), x, y);
    if (spots != 0) choose(spots);
}

bool HelpPanel::key(PanelKey key) {
    switch (key) {
        case PanelKey::Left:
            if (sheet_.spots > game::kFewestSpots) choose(sheet_.spots - 1);
            // The key counts as taken even at the end of the range.
            return true;
        case PanelKey::Right:
            if (sheet_.spots < game::kMostSpots) choose(sheet_.spots + 1);
            return true;
        default:
            return false;
    }
}

}  // namespace screens
