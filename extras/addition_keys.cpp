#include "extras/addition_keys.h"

#include "extras/additions.h"
#include "extras/autoplay.h"
#include "extras/settings_file.h"
#include "extras/turbo.h"
#include "screens/panels.h"

namespace extras {

namespace {
// Presses the shown opening button of `kind`; false when none is shown.
bool pressOpener(core::World& world, screens::PanelKind kind) {
    const screens::PanelOpenButton* button = nullptr;
    world.scene.each<screens::PanelOpenButton>([&](const screens::PanelOpenButton& b) {
        if (b.kind() == kind && b.visible) button = &b;
    });
    if (button) world.scene.pressAt(button->x + button->w / 2, button->y + button->h / 2);
    return button != nullptr;
}

// Opens `kind` wherever a panel may open, and closes it: for the HOT / COLD panel, which has
// no button on the screens (the statistics' card has one), and the settings while their
// button is hidden under another card.
void togglePanelByKey(core::World& world, screens::PanelKind kind) {
    if (!screens::panelsAllowed(world)) return;
    world.play(core::SoundId::MenuSelect);
    screens::togglePanel(world, kind);
}

void pressAuto(core::World& world) {
    if (const FxAutoButton* button = world.scene.find<FxAutoButton>())
        world.scene.pressAt(button->x + button->w / 2, button->y + button->h / 2);
}
}  // namespace

bool additionKey(core::World& world, platform::Key key) {
    // A key stops a run and then does its own work; A's and T's work is autoplay's own.
    if (FxAutoplay* autoplay = autoplayOf(world); autoplay && key != platform::Key::A)
        autoplay->keyPressed(key);
    switch (key) {
        case platform::Key::G:
            if (!pressOpener(world, screens::PanelKind::Settings))
                togglePanelByKey(world, screens::PanelKind::Settings);
            return true;
        case platform::Key::O:
            togglePanelByKey(world, screens::PanelKind::HotCold);
            return true;
        case platform::Key::A:
            pressAuto(world);
            return true;
        case platform::Key::T:
            world.additions->settings.turbo = nextTurbo(world.additions->settings.turbo);
            settingsChanged(world);
            return true;
        default:
            return false;
    }
}

}  // namespace extras
