/*
 * Plays whole games through the real screens by queueing touches and running frames, and checks
 * each result against the rules as it goes. The constructor walks from the lobby to a board with
 * its bet and spots set; after that each playGame readies the board, presses START, watches frame
 * by frame until the game ends, then judges and counts it. A wrong result is a fault in the tally
 * and play goes on, whereas a game that cannot be driven any further throws.
 */
#include "app/sim/game_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "ads/ad_overlay.h"
#include "app/lib/game_world.h"
#include "app/sim/memory_store.h"
#include "core/denominations.h"
#include "core/steps.h"
#include "game/paytable.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/null_services.h"
#include "platform/ini_file_store.h"
#include "screens/panels.h"
#include "screens/screens.h"

namespace sim {
namespace layout = core::layout;
using core::GameState;

namespace {

// No game, with its bonus and an unanswered overlay, lasts anywhere near this.
constexpr std::uint64_t kMostFramesPerGame = 1'000'000;
// Bounds the wait for a quick pick, so a board that never settles ends in an exception and not in
// an endless loop.
constexpr int kMostSetUpFrames = 10'000;

// The lobby's buttons go by position in the list of denominations, so the cents are looked up
// there; an amount not in the list throws.
int denomIndex(int cents) {
    for (std::size_t i = 0; i < core::kDenominations.size(); ++i)
        if (core::kDenominations[i].cents == cents) return static_cast<int>(i);
    throw std::invalid_argument(fmt::format("no denomination of {} cents", cents));
}

std::unique_ptr<platform::SettingsStore> makeStore(const PlayerSetup& setup) {
    // Without a data folder nothing reaches the disk, and the durable setting has no effect.
    if (setup.dataFolder.empty()) return std::make_unique<MemoryStore>();
    auto files = std::make_unique<platform::IniFileStore>(setup.dataFolder);
    files->setDurable(setup.durableSaves);
    return files;
}

}  // namespace

GamePlayer::Draw GamePlayer::readDraw(const GameState& s) {
    Draw d;
    // The record counts its balls from 1 and Draw from 0. Free plays use the same fields, so a
    // draw has to be copied out before the next one replaces it.
    for (int i = 1; i <= core::kBalls; ++i)
        d.balls[static_cast<std::size_t>(i - 1)] = static_cast<int>(s.z[i]);
    d.hits = static_cast<int>(s.hit);
    return d;
}

// The game as the program `keno` wires it, with a silent sound and a headless device.
struct GamePlayer::Parts {
    platform::NullSound sound;
    platform::HeadlessDevice device;
    std::unique_ptr<platform::SettingsStore> store;
    // It never draws, so it builds no cosmetic layer and chooses no looks.
    app::GameWorld game;
    // Indexed by spot number, so element 0 stays false; startGame fills it and the judging methods
    // read it.
    std::array<bool, core::kSpots + 1> marked{};

    // Members are built in the order they are declared, so sound, device and store exist before
    // the game that is given them, and outlive it. Moving game above them would break both.
    explicit Parts(const PlayerSetup& setup)
        : store(makeStore(setup)), game(sound, *store, device, setup.seed, false, setup.looks) {}
    core::World& world() { return game.world; }
    const core::World& world() const { return game.world; }
    GameState& s() { return game.world.s; }
    const GameState& s() const { return game.world.s; }
};

GamePlayer::GamePlayer(const PlayerSetup& setup)
    : setup_(setup), parts_(std::make_unique<Parts>(setup)) {
    // Checked before the first touch, as setBet could not reach a bet outside this range.
    if (setup_.bet < 1 || setup_.bet > 10) throw std::invalid_argument("the bet must be 1 to 10");
    screens::showLobby(parts_->world());
    enterGameScreen();
}

GamePlayer::~GamePlayer() = default;

const GameState& GamePlayer::record() const {
    return parts_->s();
}
std::uint64_t GamePlayer::frame() const {
    return parts_->world().scene.frame();
}

void GamePlayer::runFrame() {
    platform::Scene& scene = parts_->world().scene;
    // Idle frames are skipped before the frame is run, so framesRun_ counts the frames really run
    // while the scene keeps its own frame number.
    if (setup_.skipIdle) scene.skipIdleFrames();
    scene.runFrame(nullptr);
    ++framesRun_;
    if (setup_.afterFrame) setup_.afterFrame(parts_->s());
}

// The press is set for the next frame and the release for the one after: queued at frame 10, they
// fall on 11 and 12. Nothing happens until those frames are run.
void GamePlayer::queueTap(const layout::Rect& box) {
    platform::Scene& scene = parts_->world().scene;
    const std::uint64_t next = scene.frame() + 1;
    scene.queue({platform::InputEvent::Kind::Press, box.centreX(), box.centreY(), next});
    scene.queue({platform::InputEvent::Kind::Release, box.centreX(), box.centreY(), next + 1});
}

// Runs the two frames that the press and release need, so the touch is complete on return. Those
// frames go by unwatched, which is why a game in progress uses queueTap.
void GamePlayer::tap(const layout::Rect& box) {
    queueTap(box);
    runFrame();
    runFrame();
}

// Each step is checked against the record or the scene before the next, so a refused touch is
// reported where it happened.
void GamePlayer::enterGameScreen() {
    GameState& s = parts_->s();
    tap(layout::denomButton(denomIndex(setup_.denomCents)));
    if (s.denom != setup_.denomCents)
        throw std::runtime_error("the lobby refused the denomination");
    tap(layout::kPlay);
    if (parts_->world().scene.screenName() != screens::kGameScreen)
        throw std::runtime_error("Play did not open the game screen");
    // The button steps through the speeds, so it is pressed until the wanted one comes up, three
    // times at most.
    for (int i = 0; i < 3 && s.speedpick != setup_.speed; ++i) tap(layout::kSpeedPick);
    if (s.speedpick != setup_.speed) throw std::runtime_error("the speed button refused the speed");
    setBet();
    if (!setup_.spotList.empty()) {
        for (int k : setup_.spotList) tap(layout::spot(k));
        if (s.numberspicked != static_cast<double>(setup_.spotList.size()))
            throw std::runtime_error("the board refused a spot");
    } else {
        // Quick pick marks as many spots as are marked, so mark that many first.
        for (int k = 1; k <= setup_.quickPickSpots; ++k) tap(layout::spot(k));
        if (s.numberspicked != setup_.quickPickSpots)
            throw std::runtime_error("the board refused a spot");
        quickPicking_ = true;
    }
    // Kept for startGame, which compares it with the board at the start of every game.
    expectedSpots_ = static_cast<int>(s.numberspicked);
}

void GamePlayer::setBet() {
    GameState& s = parts_->s();
    if (setup_.bet == 10) {
        tap(layout::kBetMax);
    } else {
        // The first press after a game sets the bet to 1; before any game it adds 1 to 0.
        tap(layout::kBetOne);
        // A bet of 3 takes one press to reach 1 and two more here. A press that changes nothing
        // ends the loop, and the check below then throws.
        while (s.bet < setup_.bet) {
            const double before = s.bet;
            tap(layout::kBetOne);
            if (s.bet == before) break;
        }
    }
    if (s.bet != setup_.bet) throw std::runtime_error("the bet buttons refused the bet");
}

void GamePlayer::quickPick() {
    GameState& s = parts_->s();
    platform::Scene& scene = parts_->world().scene;
    tap(layout::kQuickPick);
    int frames = 0;
    // The pick is spread over several frames, and the count of spots is only final once no pick
    // step is pending and the shuffle has ended.
    while (scene.anyPending(core::PickNextSpot) || s.shuffleup != 0) {
        runFrame();
        if (++frames > kMostSetUpFrames) throw std::runtime_error("the quick pick never ended");
    }
    if (s.numberspicked != setup_.quickPickSpots)
        throw std::runtime_error("the quick pick marked the wrong number of spots");
}

// Only the first fault keeps its text; later ones are just counted. The game number is games + 1
// because countGame raises games last, after all the judging.
void GamePlayer::fault(Tally& tally, const std::string& what) {
    if (tally.faults == 0) tally.firstFault = fmt::format("game {}: {}", tally.games + 1, what);
    ++tally.faults;
}

void GamePlayer::playGame(Tally& tally) {
    // Taken before the board is readied, so closing an overlay and the quick pick count towards
    // this game's frames.
    const std::uint64_t firstFrame = frame();
    const std::uint64_t firstFrameRun = framesRun_;
    readyTheBoard();
    const Wager wager = startGame();
    const Watched seen = watchGame(tally, wager);
    // Read once the game has ended, when paid holds the base game and its free plays together; the
    // next game overwrites it.
    const auto total = static_cast<std::uint64_t>(parts_->s().paid);
    judgeGame(tally, wager, seen, total);
    countGame(tally, wager, seen, total, frame() - firstFrame, framesRun_ - firstFrameRun);
}

void GamePlayer::readyTheBoard() {
    // An interstitial still on the screen takes the next touch; a player closes it first.
    if (parts_->game.ads.interstitialShowing()) tap({0, 0, layout::kWidth, layout::kHeight});
    if (quickPicking_) {
        if (parts_->s().gameover == 1) setBet();  // the press after a game reopens the board
        quickPick();
    }
}

GamePlayer::Wager GamePlayer::startGame() {
    GameState& s = parts_->s();
    // The marked spots as this game starts: a finished game leaves its hits on the board.
    auto& marked = parts_->marked;
    Wager wager;
    // Taken before START is pressed, because the draw turns marked spots into hits. A hit left by
    // the last game is still one of the player's spots, so both states count.
    for (int k = 1; k <= core::kSpots; ++k) {
        marked[static_cast<std::size_t>(k)] =
            s.spot(k) == core::SpotMarked || s.spot(k) == core::SpotHit;
        wager.markedCount += marked[static_cast<std::size_t>(k)] ? 1 : 0;
    }
    wager.spots = static_cast<int>(s.numberspicked);
    wager.bet = s.bet;
    if (wager.spots != expectedSpots_) throw std::runtime_error("the board lost its marked spots");

    // Only the press is run here. The release is still queued and arrives in watchGame's first
    // frame, so no more than one frame of the game passes before watching begins.
    queueTap(layout::kStartRoll);
    runFrame();
    if (s.ispicking != 1) throw std::runtime_error("START refused the game");
    return wager;
}

// Each turn of the loop looks at the record first and runs one frame last, so no frame goes
// unexamined. Returns the base draw and its pay, and what the free plays added up to.
GamePlayer::Watched GamePlayer::watchGame(Tally& tally, const Wager& wager) {
    core::World& world = parts_->world();
    GameState& s = world.s;
    Watched seen;
    bool continueTouched = false;
    const std::uint64_t started = world.scene.frame();
    while (true) {
        // Stands before the test for the draw's end on purpose: the turn that sees the draw leaves
        // this for the next turn, one frame later. Swapped round, the pay would be read before it
        // is settled.
        if (seen.drawSeen && !seen.settled) {
            // SettleGame runs on the frame after the draw ends.
            seen.settled = true;
            seen.basePay = s.paid;
        }
        // The first finished draw outside a bonus is the base game; drawSeen keeps later draws
        // from replacing it.
        if (!seen.drawSeen && s.gameover == 1 && s.bonusauto == 0) {
            seen.drawSeen = true;
            seen.base = readDraw(s);
        }
        if (s.bonusauto == 1) {
            seen.bonus = true;
            // The spin counter stays the same for many frames, so only a rise in it marks a new
            // free play, and each is judged once.
            if (s.spins > seen.spinsSeen) judgeFreePlay(tally, wager, seen);
        }
        // Touched once a game. The tap is only queued, so the loop goes on watching while the
        // press and release are delivered.
        if (!continueTouched && world.scene.exists<ads::AdContinue>()) {
            continueTouched = true;
            ++tally.adOverlays;
            if (const auto* button = world.scene.find<ads::AdContinue>())
                queueTap({button->x, button->y, button->w, button->h});
        }
        if (s.ispicking == 0) break;
        if (world.scene.frame() - started > kMostFramesPerGame)
            throw std::runtime_error("a game never ended");
        runFrame();
    }
    // A game that stops in the same turn as its draw is first seen has no settled pay and is
    // refused as well.
    if (!seen.drawSeen || !seen.settled) {
        throw std::runtime_error("a game ended without a draw");
    }
    return seen;
}

void GamePlayer::judgeFreePlay(Tally& tally, const Wager& wager, Watched& seen) const {
    const GameState& s = parts_->s();
    // Stored at once, so the next frame with the same count is not judged again.
    seen.spinsSeen = s.spins;
    const Draw play = readDraw(s);
    judgeDraw(tally, play, "a free play");
    // Held to 0 to 10 for the index into the tally only; the pay is checked against the hits as
    // drawn.
    const int playHits = std::clamp(play.hits, 0, 10);
    ++tally.freePlays;
    ++tally.freePlayHits[static_cast<std::size_t>(playHits)];
    if (s.paid > 0) ++tally.freePlayWins;
    seen.freePay += static_cast<std::uint64_t>(s.paid);
    // During a bonus paid holds the current play's own pay, so it is compared with the free-play
    // table, chosen by the last argument.
    if (s.paid != game::pay(wager.bet, wager.spots, play.hits, true))
        fault(tally, fmt::format("a free play with {} hits paid {}", play.hits, s.paid));
}

void GamePlayer::judgeDraw(Tally& tally, const Draw& d, const char* which) const {
    const auto& marked = parts_->marked;
    std::array<bool, core::kSpots + 1> seen{};
    int hits = 0;
    for (int ball : d.balls) {
        // The range is tested before the lookup, so a bad ball never indexes the array. A draw
        // that fails here is left out of the ball counts and the number of draws.
        if (ball < 1 || ball > core::kSpots || seen[static_cast<std::size_t>(ball)]) {
            fault(tally, fmt::format("{} drew {} twice or out of range", which, ball));
            return;
        }
        seen[static_cast<std::size_t>(ball)] = true;
        hits += marked[static_cast<std::size_t>(ball)] ? 1 : 0;
    }
    // The hits are counted again from the spots marked at the start, independently of the record's
    // own figure.
    if (hits != d.hits) fault(tally, fmt::format("{} shows {} hits for {}", which, d.hits, hits));
    for (int ball : d.balls) ++tally.drawn[static_cast<std::size_t>(ball)];
    ++tally.draws;
}

void GamePlayer::judgeGame(Tally& tally, const Wager& wager, const Watched& seen,
                           std::uint64_t total) const {
    const Draw& base = seen.base;
    judgeDraw(tally, base, "the game");
    if (wager.markedCount != wager.spots)
        fault(tally, fmt::format("{} spots marked but {} counted", wager.markedCount, wager.spots));
    const bool won = game::isWin(wager.spots, base.hits);
    // The clamp keeps the index inside the array even for a ball that judgeDraw has just reported
    // as out of range.
    const bool lastHit =
        parts_->marked[static_cast<std::size_t>(std::clamp(base.balls.back(), 0, core::kSpots))];
    if (seen.basePay != game::pay(wager.bet, wager.spots, base.hits, false))
        fault(tally, fmt::format("{} hits paid {}", base.hits, seen.basePay));
    // A bonus is due exactly when the game wins and its last ball is a hit, so both a missing
    // bonus and an undue one are faults.
    if (seen.bonus != (won && lastHit))
        fault(tally, fmt::format("bonus {} after a {} whose last ball {}",
                                 seen.bonus ? "started" : "missing", won ? "win" : "loss",
                                 lastHit ? "hit" : "missed"));
    if (seen.bonus && seen.spinsSeen != core::kFreePlays)
        fault(tally, fmt::format("a bonus of {} free plays", seen.spinsSeen));
    // With a base pay of 20 and free plays of 5 and 10, the final figure has to be 35.
    if (total != static_cast<std::uint64_t>(seen.basePay) + seen.freePay)
        fault(tally, fmt::format("paid {} after {} and free plays {}", parts_->s().paid,
                                 seen.basePay, seen.freePay));
}

void GamePlayer::countGame(Tally& tally, const Wager& wager, const Watched& seen,
                           std::uint64_t total, std::uint64_t frames, std::uint64_t framesRun) {
    // Clamped for the index alone; whether the game won is asked with the unclamped hits.
    const int hits = std::clamp(seen.base.hits, 0, 10);
    ++tally.games;
    tally.frames += frames;
    tally.framesRun += framesRun;
    tally.wagered += static_cast<std::uint64_t>(wager.bet);
    tally.paid += total;
    tally.basePaid += static_cast<std::uint64_t>(seen.basePay);
    tally.freePlayPaid += seen.freePay;
    // One factor is widened before the multiplication, so the square is computed in odds::Wide and
    // not in 64 bits.
    tally.paidSquares += static_cast<odds::Wide>(total) * total;
    ++tally.hits[static_cast<std::size_t>(hits)];
    if (game::isWin(wager.spots, seen.base.hits)) ++tally.wins;
    if (seen.bonus) ++tally.bonuses;
}

}  // namespace sim
