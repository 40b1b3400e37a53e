#include "extras/autoplay.h"

#include <string>

#include "ads/ad_overlay.h"
#include "core/added_places.h"
#include "core/palette.h"
#include "core/pictures.h"
#include "core/steps.h"
#include "extras/additions.h"
#include "game/curtains.h"
#include "game/start_roll.h"
#include "platform/simulated_ads.h"
#include "screens/panels.h"

namespace extras {

namespace {

// The engine's own timer, apart from every step of the game's.
constexpr int kStartNextGame = 1000;

// The steps of START that carry a game on (the draw, the settlement, the bonus, the ad).
constexpr core::Step kGameSteps[] = {
    core::DrawNextBall,    core::SettleGame,      core::BeginBonus,     core::DrawNextBonusBall,
    core::SettleBonusPlay, core::EndBonusPlay,    core::FinishBonus,    core::CountAdGame,
    core::OpenAdOverlay,   core::RunInterstitial, core::CloseAdOverlay,
};

game::StartRoll* startRollOf(const core::World& world) {
    return world.startRoll && world.startRoll->alive()
               ? platform::exactly<game::StartRoll>(*world.startRoll)
               : nullptr;
}

bool interstitialShowing(const core::World& world) {
    const auto* simulated = dynamic_cast<const platform::SimulatedAds*>(&world.ads);
    return simulated && simulated->interstitialShowing();
}

// The game and all that follows it (free plays, curtains, the ad) are over.
bool gameSettled(const core::World& world) {
    const game::StartRoll* start = startRollOf(world);
    if (!start || world.s.ispicking != 0 || world.s.bonusauto != 0 || game::curtainUp(world))
        return false;
    for (core::Step step : kGameSteps)
        if (start->pending(step)) return false;
    return true;
}

// Nothing covers the game or takes its presses: no ad, no interstitial, no panel.
bool screenClear(const core::World& world) {
    return !ads::overlayUp(world) && !interstitialShowing(world) &&
           screens::openPanel(world) == nullptr;
}

}  // namespace

bool startAccepted(const core::World& world) {
    const game::StartRoll* start = startRollOf(world);
    return start && !start->refused() && gameSettled(world) && !ads::overlayUp(world) &&
           !interstitialShowing(world);
}

FxAutoplay* autoplayOf(const core::World& world) {
    return world.scene.find<FxAutoplay>();
}

void FxAutoplay::onCreate() {
    w = core::layout::kWidth;
    h = core::layout::kHeight;
}

bool FxAutoplay::start(int games) {
    if (games <= 0 || !startAccepted(world_) || !screenClear(world_)) return false;
    left_ = games;
    startGame();
    return true;
}

void FxAutoplay::stop() {
    phase_ = Phase::Idle;
    left_ = 0;
    cancel(kStartNextGame);
}

void FxAutoplay::startGame() {
    phase_ = Phase::Playing;
    world_.startRoll->onPressed();
}

void FxAutoplay::keyPressed(platform::Key key) {
    if (running() && key != platform::Key::T) stop();
}

void FxAutoplay::onPressed() {
    // The ad's own touches (its CONTINUE, the interstitial's close) leave the run waiting.
    if (running() && !ads::overlayUp(world_)) stop();
}

void FxAutoplay::gameOver() {
    const Settings& settings = world_.additions->settings;
    const core::GameState& s = world_.s;
    --left_;
    const bool bigWin = settings.stopOnWinOf > 0 && s.paid >= settings.stopOnWinOf;
    const bool lowBalance = settings.stopBelowBalance > 0 && s.credits < settings.stopBelowBalance;
    if (left_ <= 0 || bigWin || lowBalance) return stop();
    phase_ = Phase::Clearing;
}

void FxAutoplay::onStep() {
    if (phase_ == Phase::Idle) return;
    if (scene().backPressed()) return stop();
    if (phase_ == Phase::Playing) {
        const bool bonus = world_.s.bonusauto != 0 || game::curtainUp(world_);
        if (bonus && world_.additions->settings.stopOnBonus) return stop();
        if (gameSettled(world_)) gameOver();
    }
    if (phase_ == Phase::Clearing && screenClear(world_)) {
        phase_ = Phase::Waiting;
        schedule(kStartNextGame, kFramesBetweenGames);
    }
}

void FxAutoplay::onTimer(int step) {
    if (step != kStartNextGame || phase_ != Phase::Waiting) return;
    if (!screenClear(world_) || !gameSettled(world_)) {
        phase_ = Phase::Clearing;  // a panel or an ad came up: wait again once it is gone
        return;
    }
    if (!startAccepted(world_)) return stop();  // too few spots, no bet
    startGame();
}

void FxAutoButton::onCreate() {
    const core::layout::Rect& box = core::added::kAuto;
    picture = core::pictureId(core::Picture::AutoButton);
    frameCount = 2;
    w = box.w;
    h = box.h;
    depth = screens::kPanelDepth + 1;  // over its own panel, which it closes
}

void FxAutoButton::onStep() {
    const FxAutoplay* autoplay = autoplayOf(world_);
    frame = autoplay && autoplay->running() ? 1 : 0;
    // In the cabinet its place is on the corner of a panel's card: it leaves another card
    // whole, and stands over its own, which it closes.
    const screens::Panel* open = screens::openPanel(world_);
    visible = !open || open->kind() == screens::PanelKind::Autoplay;
}

void FxAutoButton::onDraw(platform::Canvas& canvas) {
    if (!visible) return;  // its own drawing, turbo's corner included, hides with it
    const FxAutoplay* autoplay = autoplayOf(world_);
    const bool running = autoplay && autoplay->running();
    // Running, the lit plate says how many games are left in place of its name.
    if (running) {
        canvas.sprite(core::pictureId(core::Picture::PanelButton), 1, x, y, w, h);
        // Three digits take the smaller type: "100 LEFT" fills the plate's width.
        const int left = autoplay->gamesLeft();
        const bool small = left >= 100;
        canvas.text(std::to_string(left) + " LEFT", x + w / 2, y + h / 2 - (small ? 8 : 11),
                    core::palette::kBlack, platform::Align::Center,
                    small ? platform::FontSize::Small : platform::FontSize::Medium);
    } else {
        Object::onDraw(canvas);
    }
    const Turbo turbo = world_.additions->settings.turbo;
    if (turbo != Turbo::Normal)
        canvas.text(turbo == Turbo::Instant  ? "MAX"
                    : turbo == Turbo::Double ? "2x"
                                             : "4x",
                    x + 6, y + 3, running ? core::palette::kBlack : core::palette::kWhite,
                    platform::Align::Left, platform::FontSize::Small);
}

void FxAutoButton::onPressed() {
    FxAutoplay* autoplay = autoplayOf(world_);
    if (!autoplay) return;
    if (autoplay->running()) {
        autoplay->stop();
        return;
    }
    if (!startAccepted(world_)) return;
    world_.play(core::SoundId::MenuSelect);
    screens::togglePanel(world_, screens::PanelKind::Autoplay);
}

}  // namespace extras
