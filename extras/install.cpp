#include "extras/install.h"

#include "extras/addition_keys.h"
#include "extras/autoplay_panel.h"
#include "extras/screen_additions.h"
#include "extras/settings_panel.h"
#include "screens/panels.h"

namespace extras {

namespace {
screens::Panel* makeSettingsPanel(core::World& world) {
    return &world.scene.create<SettingsPanel>(0, 0, world);
}
screens::Panel* makeAutoplayPanel(core::World& world) {
    return &world.scene.create<AutoplayPanel>(0, 0, world);
}
}  // namespace

void install(core::World& world, core::Additions& additions) {
    world.additions = &additions;
    world.extendScreen = addToScreen;
    world.additionKey = [&world](platform::Key key) { return additionKey(world, key); };
    screens::registerPanel(screens::PanelKind::Settings, makeSettingsPanel,
                           core::Picture::PanelOpenSettings);
    screens::registerPanel(screens::PanelKind::Autoplay, makeAutoplayPanel,
                           core::Picture::AutoButton);
}

}  // namespace extras
