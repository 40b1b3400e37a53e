/*
 * Keeps the key focus, moves it and draws its ring. The state lies in two scene objects:
 * FxAccessFocus holds an id, and screens::FxKeyFocus holds the board's spot; focusOn changes both
 * together. A control is remembered by id alone and looked up in a fresh description when it is
 * drawn or pressed, so the focus follows a control that moves and draws nothing for one that is
 * gone. focusKey likewise builds the list of stops anew at each Tab.
 */
#include "access/focus.h"

#include <algorithm>

#include "access/reading_order.h"
#include "controls/spot.h"
#include "core/pictures.h"
#include "screens/key_focus.h"
#include "screens/panel.h"
#include "screens/panels.h"

namespace accessibility {

namespace {

// Over the panels and the buttons that stand over them.
constexpr int kDepth = screens::kPanelDepth + 2;
constexpr const char* kSpotPrefix = "spot-";
// readPanel begins the ids it makes with this, and panelControl knows a panel's control by it, so
// the two must agree.
constexpr const char* kPanelPrefix = "panel-";

FxAccessFocus& focusObject(core::World& world) {
    if (FxAccessFocus* focus = world.scene.find<FxAccessFocus>()) return *focus;
    return world.scene.create<FxAccessFocus>(0, 0, world);
}

screens::FxKeyFocus& boardFocus(core::World& world) {
    if (screens::FxKeyFocus* focus = world.scene.find<screens::FxKeyFocus>()) return *focus;
    return world.scene.create<screens::FxKeyFocus>(0, 0, world);
}

void leaveBoard(core::World& world) {
    world.scene.destroyAll<screens::FxKeyFocus>();
}

bool panelControl(const std::string& id) {
    return id.rfind(kPanelPrefix, 0) == 0;
}

void focusOn(core::World& world, const std::string& id) {
    if (id == FxAccessFocus::kBoard)
        boardFocus(world);
    else
        leaveBoard(world);
    FxAccessFocus& focus = focusObject(world);
    // Into a panel from outside it: back to its opener, or where the focus was, once it closes.
    std::string returnTo;
    // A move within the panel leaves returnTo empty, which focus() takes as keeping the old one,
    // so the way back set on entry outlasts later Tabs.
    if (panelControl(id) && !panelControl(focus.id())) {
        const ScreenDescription d = describe(world);
        returnTo = d.panel && !d.panel->opener.empty() ? d.panel->opener : focus.id();
    }
    focus.focus(id, returnTo);
}

std::optional<int> spotNumber(const std::string& id) {
    if (id.rfind(kSpotPrefix, 0) != 0) return std::nullopt;
    const std::string digits = id.substr(std::string(kSpotPrefix).size());
    // Two digits at most keep stoi in range: "spot-17" gives 17, "spot-" and "spot-100" give none,
    // and "spot-0" fails the range check below.
    if (digits.empty() || digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int k = std::stoi(digits);
    if (k < 1 || k > core::kSpots) return std::nullopt;
    return k;
}

}  // namespace

void FxAccessFocus::onCreate() {
    Effect::onCreate();
    depth = kDepth;
}

void FxAccessFocus::onStep() {
    if (panelControl(id_) && !screens::openPanel(world_)) id_ = returnTo_;
}

std::uint64_t FxAccessFocus::nextChange(std::uint64_t frame) const {
    // A frame is asked for while the id differs from the one last drawn; drawn_ starts as "-", so
    // even an empty id is drawn once.
    return id_ != drawn_ ? frame + 1 : fx::kNever;
}

void FxAccessFocus::onDraw(platform::Canvas& canvas) {
    // Set before the returns below: an id with no ring to draw must count as drawn too, or
    // nextChange would go on asking for frames.
    drawn_ = id_;
    if (id_.empty() || id_ == kBoard) return;
    const std::optional<Control> control = findControl(describe(world_), id_);
    if (!control) return;
    const Place& place = control->place;
    canvas.setPlacement(place.placement);
    if (place.cardColumns > 0) canvas.setCardColumns(place.cardColumns);
    const double reach = core::kFocusRingReach;
    // The ring's box grows by reach on each side: were reach 3, a box 100 wide at x 50 would get a
    // ring 106 wide at x 47.
    canvas.sprite(core::pictureId(core::Picture::FxFocusRing), 0, place.box.x - reach,
                  place.box.y - reach, place.box.w + 2 * reach, place.box.h + 2 * reach);
}

std::optional<std::string> focusedId(const core::World& world) {
    const FxAccessFocus* focus = world.scene.find<FxAccessFocus>();
    const screens::FxKeyFocus* board = world.scene.find<screens::FxKeyFocus>();
    // The board's own focus can stand while the id here is empty, and that counts as the board
    // having it.
    if (board && (!focus || focus->id().empty() || focus->id() == FxAccessFocus::kBoard))
        return kSpotPrefix + std::to_string(board->spot());
    if (focus && !focus->id().empty() && focus->id() != FxAccessFocus::kBoard) return focus->id();
    return std::nullopt;
}

bool setFocus(core::World& world, const std::string& id) {
    if (id.empty()) {
        leaveBoard(world);
        if (FxAccessFocus* focus = world.scene.find<FxAccessFocus>()) focus->focus("");
        return true;
    }
    if (const auto k = spotNumber(id)) {
        if (!world.scene.exists<controls::Normal>()) return false;
        focusOn(world, FxAccessFocus::kBoard);
        boardFocus(world).moveTo(*k);
        return true;
    }
    // Looked up before anything is touched, so an unknown id leaves the focus as it was.
    if (!findControl(describe(world), id)) return false;
    focusOn(world, id);
    return true;
}

std::optional<Control> focusedControl(const core::World& world) {
    const FxAccessFocus* focus = world.scene.find<FxAccessFocus>();
    if (!focus || focus->id().empty() || focus->id() == FxAccessFocus::kBoard) return std::nullopt;
    return findControl(describe(world), focus->id());
}

std::vector<FocusStop> focusStops(const core::World& world,
                                  const arrange::Arrangement& arrangement) {
    const ScreenDescription d = describe(world, arrangement);
    struct Placed {
        FocusStop stop;
        arrange::Rect box;
    };
    std::vector<Placed> placed;
    if (d.panel) {
        for (const Control& c : d.panel->controls)
            placed.push_back({{c.id, c.enabled}, shownBox(world, arrangement, c.place)});
    } else {
        for (const Control& c : d.controls)
            placed.push_back({{c.id, c.enabled}, shownBox(world, arrangement, c.place)});
        if (!d.spots.empty()) {
            // With no spot enabled the board stays in the list, but Tab passes over it.
            const bool any = std::any_of(d.spots.begin(), d.spots.end(),
                                         [](const Spot& s) { return s.enabled; });
            placed.push_back({{FxAccessFocus::kBoard, any}, shownBox(world, arrangement, d.board)});
        }
    }
    sortInReadingOrder(placed, [](const Placed& p) { return p.box; });
    std::vector<FocusStop> stops;
    for (Placed& p : placed) stops.push_back(std::move(p.stop));
    return stops;
}

bool focusKey(core::World& world, const arrange::Arrangement& arrangement, platform::Key key) {
    using platform::Key;
    if (key == Key::Tab || key == Key::Backtab) {
        const std::vector<FocusStop> stops = focusStops(world, arrangement);
        const auto n = static_cast<int>(stops.size());
        if (n == 0) return true;
        const FxAccessFocus* focus = world.scene.find<FxAccessFocus>();
        std::string current = focus ? focus->id() : "";
        if (current.empty() && world.scene.exists<screens::FxKeyFocus>())
            current = FxAccessFocus::kBoard;
        int at = -1;
        for (int i = 0; i < n; ++i)
            if (stops[static_cast<std::size_t>(i)].id == current) at = i;
        const int step = key == Key::Tab ? 1 : -1;
        // With the focus on no stop, the walk starts just outside the list: of 5 stops, Tab goes
        // from -1 to 0 and Shift+Tab from 5 to (5 - 1 + 5) % 5 = 4. Adding n keeps the remainder
        // from going negative when Shift+Tab leaves stop 0.
        int next = at >= 0 ? at : (key == Key::Tab ? -1 : n);
        // The n tries visit each stop once, so a list with nothing enabled ends with the focus
        // unmoved.
        for (int tried = 0; tried < n; ++tried) {
            next = (next + step + n) % n;
            if (stops[static_cast<std::size_t>(next)].enabled) {
                focusOn(world, stops[static_cast<std::size_t>(next)].id);
                break;
            }
        }
        return true;
    }
    if (key == Key::Enter) {
        const std::optional<Control> control = focusedControl(world);
        if (!control) return false;
        world.scene.pressAt(control->place.box.centreX(), control->place.box.centreY());
        return true;
    }
    const bool arrow = key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
    // The arrow is not taken: the false below lets it go on to whatever moves the spot, and only
    // the id changes here, which removes the ring from the control. With a panel open the focus
    // stays where it is.
    if (arrow && !screens::openPanel(world) && world.scene.exists<controls::Normal>()) {
        if (FxAccessFocus* focus = world.scene.find<FxAccessFocus>())
            focus->focus(FxAccessFocus::kBoard);
    }
    return false;
}

}  // namespace accessibility
