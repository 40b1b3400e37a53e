#include "extras/screen_additions.h"

#include "core/added_places.h"
#include "extras/autoplay.h"
#include "extras/session_facts.h"
#include "screens/panels.h"

namespace extras {

namespace added = core::added;

namespace {
screens::PanelOpenButton& addOpener(core::World& world, screens::PanelKind kind,
                                    const core::layout::Rect& box) {
    return world.scene.create<screens::PanelOpenButton>(box.x, box.y, world, kind, box);
}
}  // namespace

void addToScreen(core::World& world) {
    const std::string& screen = world.scene.screenName();
    if (screen == screens::kLobbyScreen) {
        addOpener(world, screens::PanelKind::Settings, added::kLobbySettings);
    } else if (screen == screens::kGameScreen) {
        // In the cabinet the game's card covers its place: it leaves another card whole.
        addOpener(world, screens::PanelKind::Settings, added::kSettings).hideUnderOtherPanels();
        world.scene.create<SessionFacts>(0, 0, world);
        // The button before the engine: a press on AUTO that stops a run reaches the engine
        // after the run has stopped.
        world.scene.create<FxAutoButton>(added::kAuto.x, added::kAuto.y, world);
        world.scene.create<FxAutoplay>(0, 0, world);
    }
}

}  // namespace extras
