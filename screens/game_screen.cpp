/*
 * Builds the game screen and runs its life from entry to exit. Entering resets the per-visit
 * state, refreshes the credits, starts the blink timer and asks for the banner. Back and the home
 * button both leave through leaveGameScreen, which records the game, clears what the next entry
 * expects to be 0 and shows the lobby.
 */
#include "screens/game_screen.h"

#include "ads/ad_overlay.h"
#include "ads/banner.h"
#include "controls/bet_buttons.h"
#include "controls/erase.h"
#include "controls/open_button_long.h"
#include "controls/quick_pick.h"
#include "controls/speed_pick.h"
#include "controls/spot.h"
#include "core/denominations.h"
#include "core/history_recorder.h"
#include "core/steps.h"
#include "fx/effects.h"
#include "game/start_roll.h"
#include "platform/frames.h"
#include "screens/background.h"
#include "screens/hud.h"
#include "screens/panels.h"
#include "screens/screens.h"

namespace screens {

using core::GameState;
namespace layout = core::layout;

namespace {
const int kBlinkFrames = platform::secondsToFrames(1);
constexpr int kBlinkPhases = 2;

// Entry resets these; bet, paid, hit and gameover are already 0, as leaving cleared them.
constexpr double GameState::*kClearedOnEntry[] = {
    &GameState::ispicking, &GameState::numberspicked, &GameState::session,   &GameState::runthru,
    &GameState::same,      &GameState::shuffleup,     &GameState::bonusauto, &GameState::spins,
    &GameState::bonuspaid, &GameState::bigbonus,
};

// Only the box's corner is used here; the object gets its size elsewhere. The world is passed
// first to the constructor, then the remaining arguments.
template <class T>
void createAt(core::World& world, const layout::Rect& box, auto&&... args) {
    world.scene.create<T>(box.x, box.y, world, args...);
}
}  // namespace

void ControllerGame::onCreate() {
    world_.controllerGame = this;
    depth = kHudDepth;
    GameState& s = world_.s;
    s.n = {};
    s.z = {};
    s.swipe = {};  // a touch cut short by Back on the last visit leaves its latch behind
    s.denom2 = core::dollarsPerCredit(s.denom);
    core::recomputeCredits(s);
    for (double GameState::*field : kClearedOnEntry) s.*field = 0;
    s.showcredits = 1;
    // Starts the blinking, which onTimer keeps going by scheduling the step again each time.
    schedule(core::ToggleBlink, kBlinkFrames);
    ads::addBannerOnEntry(world_, *this);
}

void ControllerGame::onStep() {
    if (world_.scene.backPressed()) leaveGameScreen(world_);
}

// Letting go ends a swipe, so its latches are cleared for the next touch.
void ControllerGame::onReleased() {
    controls::clearSwipeLatches(world_.s);
}

void ControllerGame::onTimer(int step) {
    switch (step) {
        case core::ToggleBlink: {
            // The phase goes 0, 1, 0, 1, changing once a second. Entry does not reset it, so a new
            // visit carries on from the phase the last one left.
            double& phase = world_.s.colorchange;
            phase += 1;
            if (phase == kBlinkPhases) phase = 0;
            schedule(core::ToggleBlink, kBlinkFrames);
            break;
        }
        case core::PlaceBanner:
            ads::placeBanner(world_);
            break;
        default:
            break;
    }
}

void ControllerGame::onDraw(platform::Canvas& canvas) {
    drawGameScreenText(world_, canvas, texts_);
}

void HomeButton::onCreate() {
    setUp(core::Picture::HomeButton, 1, layout::kHomeButton);
}

void HomeButton::onPressed() {
    // While an ad overlay is up the press is ignored, so a touch meant for the ad does not also
    // leave the game.
    if (ads::overlayUp(world_)) return;
    world_.play(core::SoundId::MenuSelect);
    leaveGameScreen(world_);
}

void leaveGameScreen(core::World& world) {
    GameState& s = world.s;
    // Recorded first, while hit, bet, paid and gameover still hold this game's values.
    core::recordGameLeft(world);
    // kClearedOnEntry leaves these four out, so a new way off this screen must clear them too, or
    // the next visit starts with old values.
    s.hit = 0;
    s.bet = 0;
    s.paid = 0;
    s.gameover = 0;
    ads::removeBanner(world);
    showLobby(world);
}

void buildGameScreen(core::World& world) {
    world.scene.create<Background>(0, 0, core::Picture::GameBackground);
    world.scene.create<ControllerGame>(0, 0, world);
    // Spots are numbered from 1 to kSpots inclusive, and the same number picks the box and is
    // given to the control.
    for (int k = 1; k <= core::kSpots; ++k) createAt<controls::Normal>(world, layout::spot(k), k);
    createAt<controls::QuickPick>(world, layout::kQuickPick);
    createAt<controls::Erase>(world, layout::kErase);
    createAt<controls::SpeedPick>(world, layout::kSpeedPick);
    createAt<controls::OpenButtonLong>(world, layout::kOpenButtonLong);
    createAt<controls::BetButton>(world, layout::kBetOne, controls::BetKind::One);
    createAt<controls::BetButton>(world, layout::kBetMax, controls::BetKind::Max);
    createAt<game::StartRoll>(world, layout::kStartRoll);
    createAt<HomeButton>(world, layout::kHomeButton);
    fx::addGameScreenEffects(world);
    addPanelButtons(world, false);
}

}  // namespace screens
