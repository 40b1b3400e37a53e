/*
 * Opens, closes and finds panels, and runs the buttons that open them. No variable here remembers
 * the open panel: the scene's capture is the one record, and openPanel reads it for all the other
 * functions. Opening goes through togglePanel, which closes what is open before it checks whether
 * a new panel may appear. The buttons follow the same rules, hiding while panels are not allowed.
 */
#include "screens/panels.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ads/ad_overlay.h"
#include "game/curtains.h"
#include "screens/help_panel.h"
#include "screens/recall_panel.h"
#include "screens/stats_panel.h"

namespace screens {

namespace layout = core::layout;

namespace {

// Left to right, each in its own place whichever others are available.
constexpr std::array<PanelKind, 3> kKinds{PanelKind::Help, PanelKind::Recall, PanelKind::Stats};

// The one table of panels: each kind's class.
Panel* createPanel(core::World& world, PanelKind kind) {
    switch (kind) {
        case PanelKind::Recall:
            return &world.scene.create<RecallPanel>(0, 0, world);
        case PanelKind::Help:
            return &world.scene.create<HelpPanel>(0, 0, world);
        case PanelKind::Stats:
            return &world.scene.create<StatsPanel>(0, 0, world);
    }
    // Reached just by a value outside the enum; togglePanel reports the null as false.
    return nullptr;
}

core::Picture openPicture(PanelKind kind) {
    switch (kind) {
        case PanelKind::Recall:
            return core::Picture::PanelOpenRecall;
        case PanelKind::Help:
            return core::Picture::PanelOpenHelp;
        case PanelKind::Stats:
            break;
    }
    return core::Picture::PanelOpenStats;
}

}  // namespace

bool panelAvailable(PanelKind kind) {
    return kind == PanelKind::Recall || kind == PanelKind::Help || kind == PanelKind::Stats;
}

bool panelsAllowed(const core::World& world) {
    // As a view, the names' lengths are compared first: no text is compared on the lobby.
    const std::string_view screen = world.scene.screenName();
    if (screen == kLobbyScreen) return true;
    if (screen != kGameScreen) return false;
    // Each of these is a part of a game under way; one is enough to keep panels shut.
    return world.s.ispicking == 0 && world.s.bonusauto == 0 && !ads::overlayUp(world) &&
           !game::curtainUp(world);
}

Panel* openPanel(const core::World& world) {
    // The cast gives null both when nothing holds the capture and when the holder is not a panel.
    return dynamic_cast<Panel*>(world.scene.capture());
}

void closePanel(core::World& world) {
    if (Panel* open = openPanel(world)) open->destroy();
}

bool togglePanel(core::World& world, PanelKind kind) {
    Panel* open = openPanel(world);
    // Compared before the destroy, while the open panel can still be asked for its kind.
    const bool same = open && open->kind() == kind;
    if (open) open->destroy();
    // With Help open, asking for Help ends here, closed and true. Asking for Recall closes Help
    // and goes on to create Recall. If panels are not allowed, Help still closes but the result is
    // false.
    if (same) return true;
    if (!panelAvailable(kind) || !panelsAllowed(world)) return false;
    return createPanel(world, kind) != nullptr;
}

bool screenCovered(const core::World& world) {
    return ads::overlayUp(world) || openPanel(world) != nullptr;
}

bool panelKey(core::World& world, PanelKey key) {
    Panel* open = openPanel(world);
    return open && open->key(key);
}

PanelOpenButton::PanelOpenButton(core::World& world, PanelKind kind, const layout::Rect& box)
    : Control(world), kind_(kind), box_(box) {}

void PanelOpenButton::onCreate() {
    setUp(openPicture(kind_), 2, box_);
    depth = kPanelDepth + 1;  // over an open panel: pressed again, it closes it
}

void PanelOpenButton::onStep() {
    visible = panelsAllowed(world_);
    const Panel* open = openPanel(world_);
    // Read from the capture, so the button's mark also goes when the panel closes by Back, CLOSE
    // or a press outside.
    frame = open && open->kind() == kind_ ? 1 : 0;
}

void PanelOpenButton::onPressed() {
    // Asked again because visible dates from the last step, and a game may have begun since.
    if (!panelsAllowed(world_)) return;
    world_.play(core::SoundId::MenuSelect);
    togglePanel(world_, kind_);
}

layout::Rect panelOpenButtonBox(bool lobby, PanelKind kind) {
    // The position in kKinds is the place in the row: Recall gives 1, though its enum value is
    // also 1, and Stats gives 2, though its value is 3.
    const auto at = std::find(kKinds.begin(), kKinds.end(), kind);
    return layout::panelOpenButton(lobby, static_cast<int>(at - kKinds.begin()));
}

void addPanelButtons(core::World& world, bool lobby) {
    for (PanelKind kind : kKinds) {
        if (!panelAvailable(kind)) continue;
        const layout::Rect box = panelOpenButtonBox(lobby, kind);
        world.scene.create<PanelOpenButton>(box.x, box.y, world, kind, box);
    }
}

// Lets an open panel, which holds the capture, find the button under a press. Hidden buttons do
// not count.
std::optional<PanelKind> panelOpenButtonAt(const core::World& world, double x, double y) {
    std::optional<PanelKind> found;
    world.scene.each<PanelOpenButton>([&](const PanelOpenButton& b) {
        if (b.visible && b.contains(x, y)) found = b.kind();
    });
    return found;
}

}  // namespace screens
