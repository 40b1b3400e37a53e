/*
 * Connects the additions to a world by filling its hooks and registering three panels. The world
 * then calls back for a new screen, a key, settled balls or a reminder, and the registered
 * functions create a fresh panel in the scene on each call. The state pointer is set first because
 * the hooked functions reach their data through it.
 */
#include "extras/install.h"

#include "extras/addition_keys.h"
#include "extras/autoplay_panel.h"
#include "extras/hot_cold_keeper.h"
#include "extras/hot_cold_panel.h"
#include "extras/reminder.h"
#include "extras/screen_additions.h"
#include "extras/settings_panel.h"
#include "screens/panels.h"

namespace extras {

namespace {
screens::Panel* makeSettingsPanel(core::World& world) {
    return &world.scene.create<SettingsPanel>(0, 0, world);
}
screens::Panel* makeHotColdPanel(core::World& world) {
    return &world.scene.create<HotColdPanel>(0, 0, world);
}
screens::Panel* makeAutoplayPanel(core::World& world) {
    return &world.scene.create<AutoplayPanel>(0, 0, world);
}
}  // namespace

void install(core::World& world, core::Additions& additions) {
    world.additions = &additions;
    world.extendScreen = addToScreen;
    // The lambda holds the world by reference, so the world must stay at the same address while
    // the hook is in use.
    world.additionKey = [&world](platform::Key key) { return additionKey(world, key); };
    world.ballsSettled = countSettledBalls;
    world.scene.setReminderHandler([&world] { remind(world); });
    screens::registerPanel(screens::PanelKind::Settings, makeSettingsPanel,
                           core::Picture::PanelOpenSettings);
    // Opened from the statistics' card and by its key: no button of its own on the screens.
    screens::registerPanel(screens::PanelKind::HotCold, makeHotColdPanel,
                           core::Picture::PanelOpenStats);
    screens::registerPanel(screens::PanelKind::Autoplay, makeAutoplayPanel,
                           core::Picture::AutoButton);
}

}  // namespace extras
