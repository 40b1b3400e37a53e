/*
 * Plays the real game without a window by queueing touches and running frames, then checks what
 * the record shows against the rules of the draw, the pays and the bonus. Construction goes from
 * the lobby to the game screen and sets speed, bet and spots; after that each playGame call plays
 * one game and adds it to a Tally. Steps are confirmed by reading the shared GameState once their
 * frames have run, so the order of taps, frames and reads matters. A broken rule is counted as a
 * fault and play goes on, while a refused step or an endless game throws.
 */
#include "app/sim/game_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "ads/ad_overlay.h"
#include "app/sim/memory_store.h"
#include "build_config.h"
#include "core/denominations.h"
#include "core/steps.h"
#include "game/paytable.h"
#include "platform/headless/headless_device.h"
#include "platform/ini_file_store.h"
#include "platform/simulated_ads.h"
#include "platform/sound.h"
#include "platform/xoshiro_random.h"
#include "screens/screens.h"

namespace sim {
namespace layout = core::layout;
using core::GameState;

namespace {

class SilentSound final : public platform::Sound {
public:
    void play(int) override {}
};

// No game, with its bonus and an unanswered overlay, lasts anywhere near this.
constexpr std::uint64_t kMostFramesPerGame = 1'000'000;
// Bounds the frames run for one quick pick. Skipped idle frames do not count towards it, unlike
// the limit above, which is measured on the scene's frame number.
constexpr int kMostSetUpFrames = 10'000;

// Gives the position of a denomination in the core list, which is also the number of its lobby
// button; an amount not in the list throws.
int denomIndex(int cents) {
    for (std::size_t i = 0; i < core::kDenominations.size(); ++i)
        if (core::kDenominations[i].cents == cents) return static_cast<int>(i);
    throw std::invalid_argument(fmt::format("no denomination of {} cents", cents));
}

// One 20-ball draw as the record shows it, checked against the rules it must keep.
struct Draw {
    std::array<int, core::kBalls> balls{};
    int hits = 0;
};

// Shifts the record's balls from index 1 to index 0. The hit count is taken as the record shows
// it, so that checkDraw can compare it with its own count.
Draw readDraw(const GameState& s) {
    Draw d;
    for (int i = 1; i <= core::kBalls; ++i)
        d.balls[static_cast<std::size_t>(i - 1)] = static_cast<int>(s.z[i]);
    d.hits = static_cast<int>(s.hit);
    return d;
}

std::unique_ptr<platform::SettingsStore> makeStore(const PlayerSetup& setup) {
    if (setup.dataFolder.empty()) return std::make_unique<MemoryStore>();
    auto files = std::make_unique<platform::IniFileStore>(setup.dataFolder);
    files->setDurable(setup.durableSaves);
    return files;
}

}  // namespace

// The game as the program `keno` wires it, with a silent sound and a headless device.
struct GamePlayer::Parts {
    // Members are built in this order and destroyed in reverse, so the sound, device, store,
    // random source and ads exist before gameWorld receives them and outlive it.
    SilentSound sound;
    platform::HeadlessDevice device;
    std::unique_ptr<platform::SettingsStore> store;
    platform::XoshiroRandom random;
    platform::SimulatedAds ads;
    core::World gameWorld;
    // The spots marked when the current game starts, indexed by spot number; element 0 stays
    // false.
    std::array<bool, core::kSpots + 1> marked{};

    // The ads are built before gameWorld yet read its frame number, so the lambda captures this
    // and must not be called until gameWorld exists.
    explicit Parts(const PlayerSetup& setup)
        : store(makeStore(setup)),
          ads([this] { return gameWorld.scene.frame(); }),
          gameWorld(
              sound, *store, random, ads, device,
              // It never draws, so it builds no cosmetic layer.
              core::Config{KENO_BANNER_AD_UNIT, KENO_INTERSTITIAL_AD_UNIT, setup.seed, false}) {
        // The ads get to claim a press before the game's buttons do; playGame counts on this when
        // it taps an interstitial away.
        gameWorld.scene.setPressFilter([this] { return ads.swallowPress(); });
    }
    core::World& world() { return gameWorld; }
    GameState& s() { return gameWorld.s; }
};

// A bet out of range throws before any screen is shown. The lobby has to be up before
// enterGameScreen can press its buttons.
GamePlayer::GamePlayer(const PlayerSetup& setup)
    : setup_(setup), parts_(std::make_unique<Parts>(setup)) {
    if (setup_.bet < 1 || setup_.bet > 10) throw std::invalid_argument("the bet must be 1 to 10");
    screens::showLobby(parts_->world());
    enterGameScreen();
}

// Defined here because deleting Parts through the unique_ptr needs its complete type.
GamePlayer::~GamePlayer() = default;

const GameState& GamePlayer::record() const {
    return parts_->s();
}
std::uint64_t GamePlayer::frame() const {
    return parts_->world().scene.frame();
}

// Runs one frame, first jumping over an idle stretch when skipIdle is set. The scene's frame
// number moves over the skipped frames too, while framesRun_ counts only frames really run; the
// tally keeps both.
void GamePlayer::runFrame() {
    platform::Scene& scene = parts_->world().scene;
    if (setup_.skipIdle) {
        if (const auto until = scene.idleUntil()) scene.skipTo(*until);
    }
    parts_->world().scene.runFrame(nullptr);
    ++framesRun_;
    if (setup_.afterFrame) setup_.afterFrame(parts_->s());
}

// Queues a press for the next frame and a release for the one after: at frame 100 they are stamped
// 101 and 102. No frame runs here, so playGame can queue a tap and still look at the record after
// every frame.
void GamePlayer::queueTap(const layout::Rect& box) {
    platform::Scene& scene = parts_->world().scene;
    const std::uint64_t next = scene.frame() + 1;
    scene.queue({platform::InputEvent::Kind::Press, box.centreX(), box.centreY(), next});
    scene.queue({platform::InputEvent::Kind::Release, box.centreX(), box.centreY(), next + 1});
}

// The first frame delivers the press and the second the release, so the tap is over on return.
void GamePlayer::tap(const layout::Rect& box) {
    queueTap(box);
    runFrame();
    runFrame();
}

// Taps return nothing, so each setting is read back from the record and a mismatch throws. The
// denomination comes first because its buttons are in the lobby, which Play leaves.
void GamePlayer::enterGameScreen() {
    GameState& s = parts_->s();
    tap(layout::denomButton(denomIndex(setup_.denomCents)));
    if (s.denom != setup_.denomCents)
        throw std::runtime_error("the lobby refused the denomination");
    tap(layout::kPlay);
    if (parts_->world().scene.screenName() != "ClassicRoom")
        throw std::runtime_error("Play did not open the game screen");
    // Presses only until the wanted speed shows: no tap when it is already set, three at most.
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
    // Every later game must start with this many marked spots, or playGame throws.
    expectedSpots_ = static_cast<int>(s.numberspicked);
}

// Reaches the bet by button presses alone. For a bet of 3 the first press gives 1 and two more
// give 3, both before the first game and after a finished one.
void GamePlayer::setBet() {
    GameState& s = parts_->s();
    if (setup_.bet == 10) {
        tap(layout::kBetMax);
    } else {
        // The first press after a game sets the bet to 1; before any game it adds 1 to 0.
        tap(layout::kBetOne);
        while (s.bet < setup_.bet) {
            const double before = s.bet;
            tap(layout::kBetOne);
            // A press that changes nothing would repeat forever; leaving the loop lets the check
            // below throw.
            if (s.bet == before) break;
        }
    }
    if (s.bet != setup_.bet) throw std::runtime_error("the bet buttons refused the bet");
}

// Marking is spread over later frames, so this runs frames until no pick step is pending and
// shuffleup is back to 0. Returning sooner would let playGame read a half-marked board.
void GamePlayer::quickPick() {
    GameState& s = parts_->s();
    platform::Scene& scene = parts_->world().scene;
    tap(layout::kQuickPick);
    int frames = 0;
    while (scene.anyPending(core::PickNextSpot) || s.shuffleup != 0) {
        runFrame();
        if (++frames > kMostSetUpFrames) throw std::runtime_error("the quick pick never ended");
    }
    if (s.numberspicked != setup_.quickPickSpots)
        throw std::runtime_error("the quick pick marked the wrong number of spots");
}

// Keeps the text of the first fault only. The game being played joins tally.games at the end of
// playGame, hence the + 1 in its number.
void GamePlayer::fault(Tally& tally, const std::string& what) {
    if (tally.faults == 0) tally.firstFault = fmt::format("game {}: {}", tally.games + 1, what);
    ++tally.faults;
}

// Readies the board, presses START and looks at the record after each frame until ispicking falls
// back to 0. The base draw, its pay and each free play are copied as they appear, because later
// plays overwrite them. The base game is checked and counted after the loop, so a throw leaves it
// out of tally.games, although its free plays may already be counted.
void GamePlayer::playGame(Tally& tally) {
    core::World& world = parts_->world();
    GameState& s = world.s;
    // Taken before the interstitial is closed and the quick pick runs, so those frames count as
    // part of this game.
    const std::uint64_t firstFrame = world.scene.frame();
    const std::uint64_t firstFrameRun = framesRun_;
    // An interstitial still on the screen takes the next touch; a player closes it first.
    if (parts_->ads.interstitialShowing()) tap({0, 0, layout::kWidth, layout::kHeight});
    if (quickPicking_) {
        if (s.gameover == 1) setBet();  // the press after a game reopens the board
        quickPick();
    }
    // The marked spots as this game starts: a finished game leaves its hits on the board.
    auto& marked = parts_->marked;
    int markedCount = 0;
    for (int k = 1; k <= core::kSpots; ++k) {
        marked[static_cast<std::size_t>(k)] =
            s.spot(k) == core::SpotMarked || s.spot(k) == core::SpotHit;
        markedCount += marked[static_cast<std::size_t>(k)] ? 1 : 0;
    }
    const int spots = static_cast<int>(s.numberspicked);
    const double bet = s.bet;
    if (spots != expectedSpots_) throw std::runtime_error("the board lost its marked spots");

    // Only the press has been delivered when ispicking is checked; the release follows in the
    // loop's first frame.
    queueTap(layout::kStartRoll);
    runFrame();
    if (s.ispicking != 1) throw std::runtime_error("START refused the game");

    // Counts the hits from the spots marked before START and compares them with the record's
    // number. A repeated or out-of-range ball ends the check early, so that draw adds nothing to
    // the number counts or to tally.draws. The range test must come first, since it guards the
    // index into seen.
    const auto checkDraw = [&](const Draw& d, const char* which) {
        std::array<bool, core::kSpots + 1> seen{};
        int hits = 0;
        for (int ball : d.balls) {
            if (ball < 1 || ball > core::kSpots || seen[static_cast<std::size_t>(ball)]) {
                fault(tally, fmt::format("{} drew {} twice or out of range", which, ball));
                return;
            }
            seen[static_cast<std::size_t>(ball)] = true;
            hits += marked[static_cast<std::size_t>(ball)] ? 1 : 0;
        }
        if (hits != d.hits)
            fault(tally, fmt::format("{} shows {} hits for {}", which, d.hits, hits));
        for (int ball : d.balls) ++tally.drawn[static_cast<std::size_t>(ball)];
        ++tally.draws;
    };

    bool drawSeen = false, settled = false, bonus = false;
    Draw base;
    double basePay = 0;
    double spinsSeen = 0;
    std::uint64_t freePay = 0;
    bool continueTouched = false;
    const std::uint64_t started = world.scene.frame();
    while (true) {
        // Stands before the test that sets drawSeen, so it acts one pass later: a draw seen on
        // pass 7 has its pay read on pass 8, after one more frame.
        if (drawSeen && !settled) {
            // SettleGame runs on the frame after the draw ends.
            settled = true;
            basePay = s.paid;
        }
        // Marks the end of the base draw. The balls are copied at once because free plays show
        // theirs in the same fields.
        if (!drawSeen && s.gameover == 1 && s.bonusauto == 0) {
            drawSeen = true;
            base = readDraw(s);
        }
        if (s.bonusauto == 1) {
            bonus = true;
            // The loop passes many times while one free play is on show; counting a play only when
            // spins has risen takes each one once.
            if (s.spins > spinsSeen) {
                spinsSeen = s.spins;
                const Draw play = readDraw(s);
                checkDraw(play, "a free play");
                // Clamped only to index the counts; the pay check below uses the number as shown.
                const int playHits = std::clamp(play.hits, 0, 10);
                ++tally.freePlays;
                ++tally.freePlayHits[static_cast<std::size_t>(playHits)];
                if (s.paid > 0) ++tally.freePlayWins;
                freePay += static_cast<std::uint64_t>(s.paid);
                if (s.paid != game::pay(bet, spots, play.hits, true))
                    fault(tally,
                          fmt::format("a free play with {} hits paid {}", play.hits, s.paid));
            }
        }
        // Answers the overlay once per game. Without the flag, another tap would be queued on each
        // pass until the button goes away.
        if (!continueTouched && world.scene.exists<ads::AdContinue>()) {
            continueTouched = true;
            ++tally.adOverlays;
            if (const auto* button = world.scene.find<ads::AdContinue>())
                queueTap({button->x, button->y, button->w, button->h});
        }
        // Leaves only after the reads above, so the state of the last frame is examined too.
        if (s.ispicking == 0) break;
        if (world.scene.frame() - started > kMostFramesPerGame)
            throw std::runtime_error("a game never ended");
        runFrame();
    }

    if (!drawSeen || !settled) {
        throw std::runtime_error("a game ended without a draw");
    }
    checkDraw(base, "the game");
    if (markedCount != spots)
        fault(tally, fmt::format("{} spots marked but {} counted", markedCount, spots));
    const int hits = std::clamp(base.hits, 0, 10);
    const bool won = game::isWin(spots, base.hits);
    // The last of the 20 balls decides the bonus. The clamp keeps the index valid even for a ball
    // that checkDraw has reported as out of range.
    const bool lastHit =
        marked[static_cast<std::size_t>(std::clamp(base.balls.back(), 0, core::kSpots))];
    if (basePay != game::pay(bet, spots, base.hits, false))
        fault(tally, fmt::format("{} hits paid {}", base.hits, basePay));
    // Faults both ways: a bonus that was due but missing, and one that started without being due.
    if (bonus != (won && lastHit))
        fault(tally,
              fmt::format("bonus {} after a {} whose last ball {}", bonus ? "started" : "missing",
                          won ? "win" : "loss", lastHit ? "hit" : "missed"));
    if (bonus && spinsSeen != 12) fault(tally, fmt::format("a bonus of {} free plays", spinsSeen));
    // During the bonus, paid held one play's pay; now it must hold the whole game's. A base pay of
    // 3 and free plays of 8 in all must show 11.
    const auto total = static_cast<std::uint64_t>(s.paid);
    if (total != static_cast<std::uint64_t>(basePay) + freePay)
        fault(tally, fmt::format("paid {} after {} and free plays {}", s.paid, basePay, freePay));

    ++tally.games;
    tally.frames += world.scene.frame() - firstFrame;
    tally.framesRun += framesRun_ - firstFrameRun;
    tally.wagered += static_cast<std::uint64_t>(bet);
    tally.paid += total;
    tally.basePaid += static_cast<std::uint64_t>(basePay);
    tally.freePlayPaid += freePay;
    // Casting first makes the multiplication happen in Wide instead of 64 bits. The sum of squares
    // is what the measured standard deviation is worked out from.
    tally.paidSquares += static_cast<odds::Wide>(total) * total;
    ++tally.hits[static_cast<std::size_t>(hits)];
    if (won) ++tally.wins;
    if (bonus) ++tally.bonuses;
}

}  // namespace sim
