#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/tally.h"
#include "core/game_state.h"
#include "core/layout.h"

namespace app {
class GameApp;
}

// A robot player of the real game, headless: it presses the lobby's and the game screen's
// buttons where they stand, plays whole games and counts what each one showed.

namespace sim {

struct PlayerSetup {
    // Where savedata.ini is kept; empty: in memory only.
    std::filesystem::path dataFolder;
    bool durableSaves = true;
    std::uint64_t seed = 0;
    int denomCents = 100;
    int bet = 1;
    int speed = 3;
    int quickPickSpots = 10;    // quick pick before every game, when `spotList` is empty
    std::vector<int> spotList;  // the same marked spots for every game
    // Jump over frames in which nothing can happen; the games come out the same.
    bool skipIdle = true;
    // Choose the controls' looks in every step, as a drawn game does; the games come out the
    // same without, and nothing here is drawn.
    bool looks = false;
    // Called after every frame run; tests use it to make the game misbehave.
    std::function<void(core::GameState&)> afterFrame;
};

class GamePlayer {
public:
    // Starts the application and takes it to the game screen with the bet, speed and spots
    // set; throws std::runtime_error when the game refuses a step of that.
    explicit GamePlayer(const PlayerSetup& setup);
    ~GamePlayer();
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;

    // Plays one whole game, bonus and ad overlay included, and counts it.
    void playGame(Tally& tally);

    const core::GameState& record() const;
    std::uint64_t frame() const;

private:
    struct Parts;
    // One 20-ball draw as the record shows it, checked against the rules it must keep.
    struct Draw {
        std::array<int, core::kBalls> balls{};
        int hits = 0;
    };
    // What a game was started with: the spots marked on the board and counted, the bet.
    struct Wager {
        int markedCount = 0;
        int spots = 0;
        double bet = 0;
    };
    // What a game showed as it was played: its draw and pay, its free plays.
    struct Watched {
        bool drawSeen = false;
        bool settled = false;
        Draw base;
        double basePay = 0;
        bool bonus = false;
        double spinsSeen = 0;
        std::uint64_t freePay = 0;
    };

    void enterGameScreen();
    void tap(const core::layout::Rect& box);
    void queueTap(const core::layout::Rect& box);
    void runFrame();
    void setBet();
    void quickPick();

    // The steps of one game: the board made ready (the interstitial closed, the quick pick),
    // START pressed, the game watched to its end, then judged against the rules and counted.
    void readyTheBoard();
    Wager startGame();
    Watched watchGame(Tally& tally, const Wager& wager);
    void judgeFreePlay(Tally& tally, const Wager& wager, Watched& seen) const;
    void judgeDraw(Tally& tally, const Draw& d, const char* which) const;
    void judgeGame(Tally& tally, const Wager& wager, const Watched& seen,
                   std::uint64_t total) const;
    static void countGame(Tally& tally, const Wager& wager, const Watched& seen,
                          std::uint64_t total, std::uint64_t frames, std::uint64_t framesRun);
    static Draw readDraw(const core::GameState& s);
    static void fault(Tally& tally, const std::string& what);

    PlayerSetup setup_;
    std::unique_ptr<Parts> parts_;
    bool quickPicking_ = false;
    int expectedSpots_ = 0;
    std::uint64_t framesRun_ = 0;
};

}  // namespace sim
