#include "screens/keys.h"

#include <array>
#include <utility>

#include "core/layout.h"
#include "screens/key_focus.h"
#include "screens/panels.h"

namespace screens {

using platform::Key;
namespace layout = core::layout;

namespace {

constexpr std::array<std::pair<Key, layout::Rect>, 6> kGameScreenButtons{{
    {Key::Space, layout::kStartRoll},
    {Key::B, layout::kBetOne},
    {Key::M, layout::kBetMax},
    {Key::Q, layout::kQuickPick},
    {Key::E, layout::kErase},
    {Key::S, layout::kSpeedPick},
}};

void pressCentre(core::World& world, const layout::Rect& box) {
    world.scene.pressAt(box.centreX(), box.centreY());
}

// The first arrow or Enter only shows the focus, on spot 1: a key never presses a spot the
// player cannot see.
void boardKey(core::World& world, Key key) {
    if (key != Key::Enter && (key < Key::Up || key > Key::Right)) return;
    FxKeyFocus* focus = world.scene.find<FxKeyFocus>();
    if (!focus) {
        world.scene.create<FxKeyFocus>(0, 0, world);
        return;
    }
    switch (key) {
        case Key::Left:
            focus->move(-1, 0);
            break;
        case Key::Right:
            focus->move(1, 0);
            break;
        case Key::Up:
            focus->move(0, -1);
            break;
        case Key::Down:
            focus->move(0, 1);
            break;
        case Key::Enter:
            pressCentre(world, layout::spot(focus->spot()));
            break;
        default:
            break;
    }
}

void gameScreenKey(core::World& world, Key key) {
    for (const auto& [button, box] : kGameScreenButtons)
        if (key == button) return pressCentre(world, box);
    boardKey(world, key);
}

// H and R press the opening buttons of help and recall where they stand; with no button of
// that kind (no such panel yet) they do nothing.
bool panelButtonKey(core::World& world, Key key) {
    if (key != Key::H && key != Key::R) return false;
    const PanelKind kind = key == Key::H ? PanelKind::Help : PanelKind::Recall;
    const PanelOpenButton* button = nullptr;
    world.scene.each<PanelOpenButton>([&](const PanelOpenButton& b) {
        if (b.kind() == kind) button = &b;
    });
    if (button) world.scene.pressAt(button->x + button->w / 2, button->y + button->h / 2);
    return true;
}

// While a panel is open the arrows and Enter are the panel's, and no other key reaches the
// screen under it.
void panelKeys(core::World& world, Key key) {
    switch (key) {
        case Key::Left:
            panelKey(world, PanelKey::Left);
            break;
        case Key::Right:
            panelKey(world, PanelKey::Right);
            break;
        case Key::Up:
            panelKey(world, PanelKey::Up);
            break;
        case Key::Down:
            panelKey(world, PanelKey::Down);
            break;
        case Key::Enter:
            panelKey(world, PanelKey::Enter);
            break;
        default:
            break;
    }
}

void handleKey(core::World& world, Key key) {
    if (panelButtonKey(world, key)) return;
    if (world.additionKey && world.additionKey(key)) return;
    if (openPanel(world)) return panelKeys(world, key);
    const std::string& screen = world.scene.screenName();
    if (screen == kLobbyScreen) {
        if (key == Key::Space) pressCentre(world, layout::kPlay);
    } else if (screen == kGameScreen) {
        gameScreenKey(world, key);
    }
}

}  // namespace

void listenToKeys(core::World& world) {
    world.scene.setKeyHandler([&world](Key key) { handleKey(world, key); });
}

}  // namespace screens
