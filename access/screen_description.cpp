/*
 * Builds a ScreenDescription from the running world. The scene's objects are walked in order,
 * controlOf turns the types it knows into controls and drops the rest, and an open panel or a
 * showing interstitial then switches off what it covers. The board, the figures and the open panel
 * are added from the game state, and the controls are sorted into reading order when an
 * arrangement is given. The ids made here are what findControl matches, so they tie a description
 * to a later request for a control.
 */
#include "access/screen_description.h"

#include <algorithm>

#include "access/panel_reading.h"
#include "access/reading_order.h"
#include "ads/ad_overlay.h"
#include "controls/bet_buttons.h"
#include "controls/erase.h"
#include "controls/open_button_long.h"
#include "controls/quick_pick.h"
#include "controls/speed_pick.h"
#include "controls/spot.h"
#include "core/denominations.h"
#include "core/number_text.h"
#include "extras/autoplay.h"
#include "game/crown.h"
#include "game/start_roll.h"
#include "platform/simulated_ads.h"
#include "screens/game_screen.h"
#include "screens/lobby.h"
#include "screens/panels.h"

namespace accessibility {

namespace layout = core::layout;

namespace {

// The object as the final type T, or null.
template <class T>
const T* as(const platform::Object& o) {
    // The test is on the type the object was created as, so an object of a class derived from T
    // gives null. This exact match is what makes the unchecked static_cast valid.
    return o.createdAs() == platform::typeId<T>() ? static_cast<const T*>(&o) : nullptr;
}

bool interstitialShowing(const core::World& world) {
    // With an ads service other than the simulated one the cast gives null and the answer is
    // false, so describeIn then neither disables controls for an interstitial nor adds ad-close.
    const auto* simulated = dynamic_cast<const platform::SimulatedAds*>(&world.ads);
    return simulated && simulated->interstitialShowing();
}

// The zero stands for no card columns, which makes shownBox work the box out without a card's
// regions.
Place placeOf(const platform::Object& o) {
    return {{o.x, o.y, o.w, o.h}, o.placement, 0};
}

// A button of two looks shows whether it takes a press.
bool lookEnabled(const platform::Object& o) {
    return o.frame != controls::kDisabledLook;
}

// These ids serve twice: as the PanelView's id and, through controlOf, as the id of the button
// that opens the panel. Changing one here changes both together.
const char* panelId(screens::PanelKind kind) {
    switch (kind) {
        case screens::PanelKind::Recall:
            return "recall";
        case screens::PanelKind::Help:
            return "help";
        case screens::PanelKind::Stats:
            return "stats";
        case screens::PanelKind::HotCold:
            return "hot-cold";
        case screens::PanelKind::Settings:
            return "settings";
        case screens::PanelKind::Autoplay:
            return "autoplay";
        case screens::PanelKind::Reminder:
            return "reminder";
    }
    return "panel";
}

const char* openerName(screens::PanelKind kind) {
    switch (kind) {
        case screens::PanelKind::Recall:
            return "RECALL";
        case screens::PanelKind::Help:
            return "HELP";
        case screens::PanelKind::Stats:
            return "STATS";
        case screens::PanelKind::HotCold:
            return "HOT / COLD";
        case screens::PanelKind::Settings:
            return "SETTINGS";
        // Autoplay and Reminder have no case of their own and get the general word.
        default:
            break;
    }
    return "PANEL";
}

// The control that opens a panel of this kind: none for the hot and cold numbers (opened from
// the statistics' card or by O) and the reminder (shown by the program).
std::string openerOf(screens::PanelKind kind) {
    switch (kind) {
        case screens::PanelKind::HotCold:
        case screens::PanelKind::Reminder:
            return "";
        // AUTO is described with the id "auto" while its panel is "autoplay", so this kind cannot
        // go through panelId like the default case.
        case screens::PanelKind::Autoplay:
            return "auto";
        default:
            return panelId(kind);
    }
}

std::string speedName(double speedpick) {
    // The value is a double compared exactly: 2 gives medium, 3 gives fast, and anything else, 2.5
    // included, is told as slow.
    if (speedpick == 2) return "SPEED, medium";
    if (speedpick == 3) return "SPEED, fast";
    return "SPEED, slow";
}

// The screen's own control that an object is, if it is one.
std::optional<Control> controlOf(const core::World& world, const platform::Object& o) {
    const core::GameState& s = world.s;
    // SPEED, the credit toggle, HOME and SOUND do not go by their look; they work their state out
    // from the game, and this flag is the part they share.
    const bool overlay = ads::overlayUp(world);
    // A button leaves pressed empty, which is how a reader of the Control tells it from a toggle
    // that is off.
    const auto button = [&](const char* id, std::string name, bool enabled) {
        return Control{id, Role::Button, std::move(name), enabled, std::nullopt, placeOf(o)};
    };
    const auto toggle = [&](std::string id, std::string name, bool enabled, bool pressed) {
        return Control{std::move(id), Role::Toggle, std::move(name), enabled, pressed, placeOf(o)};
    };
    // Each test below matches one exact type, so an object passes at most one of them and their
    // order does not affect the result.
    if (as<controls::QuickPick>(o)) return button("quick-pick", "QUICK PICK", lookEnabled(o));
    if (as<controls::Erase>(o)) return button("erase", "ERASE", lookEnabled(o));
    if (as<controls::SpeedPick>(o))
        return button("speed", speedName(s.speedpick), !overlay && s.ispicking != 1);
    // Pressed stands for showcredits at 2. describeHud tests the same field against 1, so the two
    // must be kept in step.
    if (as<controls::OpenButtonLong>(o))
        return toggle("credit", "Credit shown in dollars", !overlay && s.ispicking != 1,
                      s.showcredits == 2);
    // The string_view makes this a comparison of characters, where two plain pointers would be
    // compared by address. A name other than BetOne is described as BET MAX.
    if (const auto* bet = as<controls::BetButton>(o))
        return std::string_view(bet->name()) == "BetOne"
                   ? button("bet-one", "BET ONE", lookEnabled(o))
                   : button("bet-max", "BET MAX", lookEnabled(o));
    if (as<game::StartRoll>(o)) return button("start", "START", lookEnabled(o));
    if (as<screens::HomeButton>(o)) return button("home", "HOME", !overlay);
    if (const auto* opener = as<screens::PanelOpenButton>(o)) {
        // A hidden opener is left out of the description altogether, not listed as disabled.
        if (!o.visible) return std::nullopt;
        const screens::Panel* open = screens::openPanel(world);
        // Enabled is the same answer for the openers of all kinds, while pressed depends on the
        // kind: with the help panel open, HELP is pressed and RECALL is not.
        return toggle(panelId(opener->kind()), openerName(opener->kind()),
                      screens::panelsAllowed(world),
                      open != nullptr && open->kind() == opener->kind());
    }
    if (as<extras::FxAutoButton>(o)) {
        if (!o.visible) return std::nullopt;
        const extras::FxAutoplay* autoplay = extras::autoplayOf(world);
        // The pointer is tested here once. The use of it in the branch below is valid because
        // running can be true only when it is not null.
        const bool running = autoplay && autoplay->running();
        std::string name = "AUTO";
        if (running) {
            // With 1 left the name becomes "AUTO, 1 game left", with 5 it becomes "AUTO, 5 games
            // left".
            const int left = autoplay->gamesLeft();
            name += ", " + std::to_string(left) + (left == 1 ? " game left" : " games left");
        }
        // Any one of the three is enough: autoplay is running, a start would be accepted, or a
        // panel is open. The last agrees with describeIn, which does not switch AUTO off under an
        // open panel.
        return button(
            "auto", name,
            running || extras::startAccepted(world) || screens::openPanel(world) != nullptr);
    }
    if (as<ads::AdContinue>(o))
        return o.visible ? std::optional(button("ad-continue", "Continue", true)) : std::nullopt;
    // The two tests are opposites: the denomination in use is pressed and disabled, the others are
    // enabled and not pressed. With s.denom at 25, "denom-25" is the pressed one.
    if (const auto* denom = as<screens::DenomButton>(o))
        return toggle("denom-" + std::to_string(denom->number()),
                      core::denominationLabel(denom->number()), s.denom != denom->number(),
                      s.denom == denom->number());
    if (as<screens::Music>(o)) return toggle("sound", "SOUND", !overlay, s.music == 1);
    if (as<screens::Play>(o)) return button("play", "PLAY", true);
    if (as<screens::ExitApp>(o)) return button("exit", "EXIT", true);
    // Objects of other types, such as AdSpinner, give nothing, and describeIn skips them.
    return std::nullopt;
}

int lastBall(const core::World& world) {
    // Zero means that no ball is crowned. describeBoard numbers spots from 1, so no spot then
    // matches. If several crowns hold a spot, the one visited last wins.
    int number = 0;
    world.scene.each<game::Crown>([&](const game::Crown& crown) {
        if (crown.spot != 0) number = crown.spot;
    });
    return number;
}

SpotLook lookOf(core::SpotState state) {
    switch (state) {
        case core::SpotMarked:
            return SpotLook::Marked;
        case core::SpotHit:
            return SpotLook::Hit;
        case core::SpotDrawn:
            return SpotLook::Drawn;
        // A state without a case is told as a free spot.
        default:
            return SpotLook::Free;
    }
}

// Free has the empty word. describeBoard tests for it before adding the comma, so a free spot 17
// is labelled just "17".
const char* lookWord(SpotLook look) {
    switch (look) {
        case SpotLook::Marked:
            return "marked";
        case SpotLook::Hit:
            return "hit";
        case SpotLook::Drawn:
            return "drawn";
        case SpotLook::Free:
            break;
    }
    return "";
}

// A touch of the board now would mark or unmark (Normal::onHeld's conditions).
bool boardTakesTouch(const core::World& world) {
    const core::GameState& s = world.s;
    return s.bet != 0 && s.gameover != 1 && s.ispicking != 1 && !controls::quickPickRunning(world);
}

void describeBoard(const core::World& world, bool covered, ScreenDescription& d) {
    if (!world.scene.exists<controls::Normal>()) return;
    const core::GameState& s = world.s;
    const int last = lastBall(world);
    const bool touchable = !covered && boardTakesTouch(world);
    // The board's box runs from the top left corner of spot 1 to the bottom right corner of the
    // last spot, which relies on these two standing at opposite corners of the layout.
    const layout::Rect first = layout::spot(1);
    const layout::Rect end = layout::spot(core::kSpots);
    d.board = {{first.x, first.y, end.x + end.w - first.x, end.y + end.h - first.y},
               platform::Placement::InPlace,
               0};
    for (int k = 1; k <= core::kSpots; ++k) {
        Spot spot;
        spot.number = k;
        spot.state = lookOf(s.spot(k));
        spot.last = k == last;
        spot.label = std::to_string(k);
        if (spot.state != SpotLook::Free) spot.label += std::string(", ") + lookWord(spot.state);
        if (spot.last) spot.label += ", last ball";
        const bool marked = spot.state == SpotLook::Marked || spot.state == SpotLook::Hit;
        // A spot that is already marked or hit stays enabled with the board full, since a touch
        // would unmark it. A free or drawn spot also needs numberspicked to be below kMostMarked.
        spot.enabled = touchable && (marked || s.numberspicked < core::kMostMarked);
        spot.place = {layout::spot(k), platform::Placement::InPlace, 0};
        d.spots.push_back(std::move(spot));
    }
}

// Goes by d.screen, so it must run after that is filled in. A screen other than the lobby and the
// game gets no figures.
void describeHud(const core::World& world, ScreenDescription& d) {
    const core::GameState& s = world.s;
    const std::string denomination = core::denominationLabel(s.denom);
    if (d.screen == "lobby") {
        d.hud.push_back({"Credit", "$" + core::numberText(s.credit)});
        if (!denomination.empty()) d.hud.push_back({"Denomination", denomination});
        return;
    }
    if (d.screen != "game") return;
    if (!denomination.empty()) d.hud.push_back({"Denomination", denomination});
    d.hud.push_back({"Bet", core::numberText(s.bet)});
    d.hud.push_back({"Paid", core::numberText(s.paid)});
    // The two fields differ by one letter: credits is shown as a bare number when showcredits is
    // 1, and credit is shown with a dollar sign otherwise. The lobby uses credit whatever the
    // setting.
    d.hud.push_back({"Credit", s.showcredits == 1 ? core::numberText(s.credits)
                                                  : "$" + core::numberText(s.credit)});
    d.hud.push_back({"Marked", core::numberText(s.numberspicked)});
    d.hud.push_back({"Hit", core::numberText(s.hit)});
}

}  // namespace

// describeHud compares with these short names, so a change to one has to be made there too.
std::string screenName(const core::World& world) {
    const std::string& name = world.scene.screenName();
    if (name == screens::kLobbyScreen) return "lobby";
    if (name == screens::kGameScreen) return "game";
    return name;
}

arrange::Rect shownBox(const core::World& world, const arrange::Arrangement& arrangement,
                       const Place& place) {
    // A screen name other than the game's is measured as the lobby.
    const arrange::Screen table = world.scene.screenName() == screens::kGameScreen
                                      ? arrange::Screen::Game
                                      : arrange::Screen::Lobby;
    // The card's regions are passed on only for a centred place with a second column; other places
    // take the plain box.
    if (place.placement == platform::Placement::Centred && place.cardColumns > 0) {
        const std::vector<arrange::Region> card = arrangement.cardColumns(table, place.cardColumns);
        return arrangement.box(table, place.box, place.placement, card);
    }
    return arrangement.box(table, place.box, place.placement);
}

std::size_t controlsBeforeTheBoard(const core::World& world,
                                   const arrange::Arrangement& arrangement,
                                   const ScreenDescription& description) {
    // The board joins the sort as one extra item just past the last control: with 9 controls it is
    // index 9 and order starts as 0 to 9.
    const std::size_t board = description.controls.size();  // the board's own index
    std::vector<std::size_t> order(board + 1);
    for (std::size_t i = 0; i <= board; ++i) order[i] = i;
    sortInReadingOrder(order, [&](std::size_t i) {
        // The board's index is one past the end of controls, so it has to be caught before the
        // list is read.
        return shownBox(world, arrangement,
                        i == board ? description.board : description.controls[i].place);
    });
    // The board's position in the sorted order equals the number of controls ahead of it: an order
    // that begins 4, 2, 9 with the board at 9 gives 2.
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), board) - order.begin());
}

namespace {

ScreenDescription describeIn(const core::World& world, const arrange::Arrangement* arrangement) {
    ScreenDescription d;
    d.screen = screenName(world);
    screens::Panel* open = screens::openPanel(world);
    const bool interstitial = interstitialShowing(world);
    for (const platform::Object* o : world.scene.objects()) {
        std::optional<Control> control = controlOf(world, *o);
        if (!control) continue;
        // Under an open panel only its opening buttons (and AUTO over its own) take a press;
        // the interstitial takes every touch.
        const bool over = as<screens::PanelOpenButton>(*o) || as<extras::FxAutoButton>(*o);
        // This can only switch a control off; one that controlOf found disabled stays so. With the
        // help panel open START is switched off, while RECALL keeps its own answer unless an
        // interstitial is showing.
        if ((open && !over) || interstitial) control->enabled = false;
        d.controls.push_back(std::move(*control));
    }
    // The interstitial takes the touch that closes it, wherever it is.
    if (interstitial)
        d.controls.push_back({"ad-close",
                              Role::Button,
                              "Close the ad",
                              true,
                              std::nullopt,
                              {layout::kAdTransparent, platform::Placement::Middle, 0}});
    // Covered spots are still described with their numbers and looks, but they are not enabled.
    describeBoard(world, open != nullptr || interstitial || ads::overlayUp(world), d);
    describeHud(world, d);
    if (open) {
        // readPanel gives the view of the card; the id and the opener are then set from the
        // panel's kind, so this order matters.
        d.panel = readPanel(*open);
        d.panel->id = panelId(open->kind());
        d.panel->opener = openerOf(open->kind());
    }
    // The lambda below dereferences the pointer, so this return has to come before it. Without an
    // arrangement the controls keep the scene's order, with ad-close last.
    if (!arrangement) return d;
    const auto box = [&](const Control& c) { return shownBox(world, *arrangement, c.place); };
    if (d.panel) sortInReadingOrder(d.panel->controls, box);
    sortInReadingOrder(d.controls, box);
    return d;
}

}  // namespace

ScreenDescription describe(const core::World& world, const arrange::Arrangement& arrangement) {
    return describeIn(world, &arrangement);
}

ScreenDescription describe(const core::World& world) {
    return describeIn(world, nullptr);
}

// The screen's controls are searched first, then the panel's, then the spots, and the first match
// wins. The result is a copy, so it outlives the description.
std::optional<Control> findControl(const ScreenDescription& d, const std::string& id) {
    for (const Control& c : d.controls)
        if (c.id == id) return c;
    if (d.panel)
        for (const Control& c : d.panel->controls)
            if (c.id == id) return c;
    for (const Spot& spot : d.spots)
        if (id == "spot-" + std::to_string(spot.number))
            return Control{id,
                           Role::Toggle,
                           spot.label,
                           spot.enabled,
                           spot.state == SpotLook::Marked || spot.state == SpotLook::Hit,
                           spot.place};
    return std::nullopt;
}

}  // namespace accessibility
