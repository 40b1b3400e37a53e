/*
 * Decides whether a panel may open, creates it and closes it again. No variable records which
 * panel is open: openPanel asks the scene who holds the capture, and the buttons, the keys and the
 * panels themselves rely on that answer. Help, recall and statistics are created by a switch here,
 * while other kinds come from a table filled through registerPanel and shared by every world.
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

// A null make marks a kind that nobody has registered.
struct Registered {
    PanelMaker make = nullptr;
    core::Picture openPicture = core::Picture::PanelOpenStats;
};
// The additions' panels, by kind.
std::array<Registered, 8>& registered() {
    // Built on the first call, so registration works however early it runs. The index is the
    // kind's own number, 1 to 7, and slot 0 stays empty. A kind numbered 8 or more would need a
    // larger table.
    static std::array<Registered, 8> table{};
    return table;
}
const Registered* registeredPanel(PanelKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    // The range is tested before the table is read, so a number outside it gives null, just as an
    // empty slot does.
    return i < registered().size() && registered()[i].make ? &registered()[i] : nullptr;
}

// The one table of panels: each kind's class.
Panel* createPanel(core::World& world, PanelKind kind) {
    // The table is asked before the switch, so a maker registered for a built-in kind would
    // replace the built-in panel.
    if (const Registered* r = registeredPanel(kind)) return r->make(world);
    switch (kind) {
        case PanelKind::Recall:
            return &world.scene.create<RecallPanel>(0, 0, world);
        case PanelKind::Help:
            return &world.scene.create<HelpPanel>(0, 0, world);
        case PanelKind::Stats:
            return &world.scene.create<StatsPanel>(0, 0, world);
        default:
            break;
    }
    return nullptr;
}

core::Picture openPicture(PanelKind kind) {
    if (const Registered* r = registeredPanel(kind)) return r->openPicture;
    switch (kind) {
        case PanelKind::Recall:
            return core::Picture::PanelOpenRecall;
        case PanelKind::Help:
            return core::Picture::PanelOpenHelp;
        default:
            break;
    }
    return core::Picture::PanelOpenStats;
}

}  // namespace

void registerPanel(PanelKind kind, PanelMaker make, core::Picture openPicture) {
    const auto i = static_cast<std::size_t>(kind);
    // A later registration of the same kind replaces the earlier one. A kind beyond the table is
    // ignored.
    if (i < registered().size()) registered()[i] = {make, openPicture};
}

bool panelAvailable(PanelKind kind) {
    return kind == PanelKind::Recall || kind == PanelKind::Help || kind == PanelKind::Stats ||
           registeredPanel(kind) != nullptr;
}

bool panelsAllowed(const core::World& world) {
    // As a view, the names' lengths are compared first: no text is compared on the lobby.
    const std::string_view screen = world.scene.screenName();
    if (screen == kLobbyScreen) return true;
    if (screen != kGameScreen) return false;
    return world.s.ispicking == 0 && world.s.bonusauto == 0 && !ads::overlayUp(world) &&
           !game::curtainUp(world);
}

Panel* openPanel(const core::World& world) {
    // The capture may be empty or belong to an object that is not a panel. The cast gives null in
    // both cases.
    return dynamic_cast<Panel*>(world.scene.capture());
}

void closePanel(core::World& world) {
    if (Panel* open = openPanel(world)) open->destroy();
}

bool togglePanel(core::World& world, PanelKind kind) {
    Panel* open = openPanel(world);
    // Read before the panel is destroyed. With help open, asking for help closes it and returns
    // true, while asking for recall closes help and goes on to create recall.
    const bool same = open && open->kind() == kind;
    if (open) open->destroy();
    if (same) return true;
    // Tested only after the closing, so a panel can be closed even where none may be opened. A
    // refused request has still closed the other panel.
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
    const Panel* open = openPanel(world_);
    // Worked out on every step, so the button goes when a game starts and returns when it is over.
    // Even with hideUnderOthers_ set it stays for its own panel, which it must be able to close.
    visible = panelsAllowed(world_) && !(hideUnderOthers_ && open && open->kind() != kind_);
    frame = open && open->kind() == kind_ ? 1 : 0;
}

void PanelOpenButton::onPressed() {
    // visible dates from the last step, so the press asks for the present state.
    if (!panelsAllowed(world_)) return;
    world_.play(core::SoundId::MenuSelect);
    togglePanel(world_, kind_);
}

layout::Rect panelOpenButtonBox(bool lobby, PanelKind kind) {
    const auto at = std::find(kKinds.begin(), kKinds.end(), kind);
    // Help is 0, recall 1 and statistics 2. A kind that is not in kKinds gets 3, the place after
    // them.
    return layout::panelOpenButton(lobby, static_cast<int>(at - kKinds.begin()));
}

void addPanelButtons(core::World& world, bool lobby) {
    for (PanelKind kind : kKinds) {
        if (!panelAvailable(kind)) continue;
        const layout::Rect box = panelOpenButtonBox(lobby, kind);
        world.scene.create<PanelOpenButton>(box.x, box.y, world, kind, box);
    }
}

std::optional<PanelKind> panelOpenButtonAt(const core::World& world, double x, double y) {
    std::optional<PanelKind> found;
    world.scene.each<PanelOpenButton>([&](const PanelOpenButton& b) {
        // A hidden button must not count, or a press on its empty place would open a panel.
        if (b.visible && b.contains(x, y)) found = b.kind();
    });
    return found;
}

}  // namespace screens
