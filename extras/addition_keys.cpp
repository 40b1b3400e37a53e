#include "extras/addition_keys.h"

#include "screens/panels.h"

namespace extras {

namespace {
// Presses the shown opening button of `kind`, if there is one.
void pressOpener(core::World& world, screens::PanelKind kind) {
    const screens::PanelOpenButton* button = nullptr;
    world.scene.each<screens::PanelOpenButton>([&](const screens::PanelOpenButton& b) {
        if (b.kind() == kind && b.visible) button = &b;
    });
    if (button) world.scene.pressAt(button->x + button->w / 2, button->y + button->h / 2);
}

// The HOT / COLD panel has no button on the screens (the statistics' card has one): the key
// opens it wherever a panel may open, and closes it.
void toggleHotCold(core::World& world) {
    if (!screens::panelsAllowed(world)) return;
    world.play(core::SoundId::MenuSelect);
    screens::togglePanel(world, screens::PanelKind::HotCold);
}
}  // namespace

bool additionKey(core::World& world, platform::Key key) {
    switch (key) {
        case platform::Key::G:
            pressOpener(world, screens::PanelKind::Settings);
            return true;
        case platform::Key::O:
            toggleHotCold(world);
            return true;
        default:
            return false;
    }
}

}  // namespace extras
