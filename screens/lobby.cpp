/*
 * Builds the lobby screen and runs it. buildLobby places the background, the Controller that draws
 * the lobby's text, the buttons, the effects and the openers of the panels. These objects share
 * the state in world.s: a press on a denomination or on the sound button writes its field and
 * saves at once, and each button works out its frame from that field again on every step. No
 * button therefore has to tell another that something changed.
 */
#include "screens/lobby.h"

#include <array>

#include "ads/ad_overlay.h"
#include "core/application_start.h"
#include "core/denominations.h"
#include "core/number_text.h"
#include "core/palette.h"
#include "core/save_file.h"
#include "core/steps.h"
#include "fx/effects.h"
#include "platform/frames.h"
#include "screens/background.h"
#include "screens/game_screen.h"
#include "screens/panels.h"
#include "screens/screens.h"
#include "screens/ticker.h"

namespace screens {

using core::GameState;
using platform::Align;
using platform::FontSize;
namespace layout = core::layout;
namespace palette = core::palette;

namespace {
// Each ticker line stays for three seconds, counted in frames because schedule takes frames.
const int kTickerFrames = platform::secondsToFrames(3);
// The first advance comes after one frame, so the ticker does not wait a full three seconds to
// start.
constexpr int kFirstAdvanceFrames = 1;
constexpr double kHintShadow = 2;
constexpr double kMusicOff = 2;
constexpr double kMusicOn = 1;
// What the credits are, said where a player chooses to play.
constexpr const char* kPlayMoney =
    "Credits are play money: no real-money value, never bought or cashed out.";
constexpr double kPlayMoneyY = 382;  // between the chips and PLAY
constexpr platform::Color kPlayMoneyInk{190, 200, 235};
constexpr const char* kLobbyHint =
    "FREE PLAY BONUS Starts When Last Number Hits A Marked Spot In A Winning Game.";

// In the order of core::kDenominations, because DenomButton reads both tables with one index. The
// array takes its size from that table, so a denomination added there without a name here would
// leave a null name at the end.
constexpr std::array<const char*, core::kDenominations.size()> kDenomNames{
    "De25", "De50", "De100", "De200", "De500", "De1000", "De2500"};
}  // namespace

void Controller::onCreate() {
    depth = kHudDepth;
    core::runApplicationStart(world_);  // only the first time
    schedule(core::AdvanceTicker, kFirstAdvanceFrames);
}

void Controller::onStep() {
    if (world_.scene.backPressed()) world_.device.minimise();
}

// Each run schedules the next one, which keeps the ticker going while the Controller lives.
void Controller::onTimer(int step) {
    if (step != core::AdvanceTicker) return;
    // A reference: the position of the ticker is kept in world_.s, not in this object.
    double& line = world_.s.statsscroll;
    line += 1;
    // Lines run from 1 to kTickerLines. After the last one the sum is kTickerLines + 1 and goes
    // back to 1, so 0 is never reached from here.
    if (line == kTickerLines + 1) line = 1;
    schedule(core::AdvanceTicker, kTickerFrames);
}

void Controller::onDraw(platform::Canvas& canvas) {
    const GameState& s = world_.s;
    const double centre = layout::kWidth / 2;
    canvas.text("CREDIT $" + core::numberText(s.credit), centre, layout::kBalanceY, palette::kWhite,
                Align::Center, FontSize::Medium);
    // Until the first advance the field may hold a number that is no line. The test keeps such a
    // value from reaching tickerLine.
    if (s.statsscroll >= 1 && s.statsscroll <= kTickerLines) {
        const TickerLine line = tickerLine(s, static_cast<int>(s.statsscroll));
        canvas.text(line.text, centre, layout::kTickerY, line.color, Align::Center,
                    FontSize::Medium);
    }
    canvas.text(kPlayMoney, centre, kPlayMoneyY, kPlayMoneyInk, Align::Center, FontSize::Small);
    if (s.noshowads == 1) {
        // The black copy goes first, 2 units to the right and down, so that the yellow text lies
        // over its own shadow.
        canvas.text(kLobbyHint, centre + kHintShadow, layout::kLobbyHintY + kHintShadow,
                    palette::kBlack, Align::Center, FontSize::Small);
        canvas.text(kLobbyHint, centre, layout::kLobbyHintY, palette::kYellow, Align::Center,
                    FontSize::Small);
    }
}

// The index goes into both tables unchecked, so it must be below core::kDenominations.size(), as
// it is in buildLobby's loop.
DenomButton::DenomButton(core::World& world, int index)
    : Control(world),
      index_(index),
      cents_(core::kDenominations[static_cast<std::size_t>(index)].cents),
      name_(kDenomNames[static_cast<std::size_t>(index)]) {}

void DenomButton::onCreate() {
    // The denominations' pictures must follow one another in core::Picture in the order of the
    // table: index 3 is the picture three after De25.
    setUp(core::pictureId(core::Picture::De25) + index_, 2, layout::denomButton(index_));
}

void DenomButton::onStep() {
    // Compared on every step, so choosing one denomination also releases the button chosen before.
    frame = world_.s.denom == cents_ ? 1 : 0;
}

void DenomButton::onPressed() {
    GameState& s = world_.s;
    // A press on the chosen denomination ends here, with no click and no write to the save file.
    if (s.denom == cents_) return;
    world_.play(core::SoundId::MenuSelect);
    s.denom = cents_;
    core::save(world_, core::WriteMoment::DenomChosen);
}

void Music::onCreate() {
    setUp(core::Picture::Music, 2, layout::kMusic);
}

void Music::onStep() {
    frame = world_.s.music == kMusicOff ? 1 : 0;
}

void Music::onPressed() {
    GameState& s = world_.s;
    if (ads::overlayUp(world_)) return;
    // The one sound heard with sound off: the click that turns it on.
    if (s.music == kMusicOff) world_.sound.play(static_cast<int>(core::SoundId::MenuSelect));
    // Flipped only after the test above, which needs the old value. On becomes off, and any other
    // value becomes on.
    s.music = s.music == kMusicOn ? kMusicOff : kMusicOn;
    core::save(world_, core::WriteMoment::MusicToggled);
}

void Play::onCreate() {
    setUp(core::Picture::Play, 1, layout::kPlay);
}

void Play::onPressed() {
    world_.play(core::SoundId::MenuSelect);
    showGameScreen(world_);
}

void ExitApp::onCreate() {
    setUp(core::Picture::ExitApp, 1, layout::kExitApp);
}

// Nothing to save: every stored field was written when it changed.
void ExitApp::onPressed() {
    world_.play(core::SoundId::MenuSelect);
    world_.device.quit();
}

void buildLobby(core::World& world) {
    world.scene.create<Background>(0, 0, core::Picture::LobbyBackground);
    world.scene.create<Controller>(0, 0, world);
    for (int i = 0; i < static_cast<int>(core::kDenominations.size()); ++i) {
        const auto box = layout::denomButton(i);
        world.scene.create<DenomButton>(box.x, box.y, world, i);
    }
    world.scene.create<Music>(layout::kMusic.x, layout::kMusic.y, world);
    world.scene.create<Play>(layout::kPlay.x, layout::kPlay.y, world);
    world.scene.create<ExitApp>(layout::kExitApp.x, layout::kExitApp.y, world);
    fx::addLobbyEffects(world);
    addPanelButtons(world, true);
}

}  // namespace screens
