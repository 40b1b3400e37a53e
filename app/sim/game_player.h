#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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
    void enterGameScreen();
    void tap(const core::layout::Rect& box);
    void queueTap(const core::layout::Rect& box);
    void runFrame();
    void setBet();
    void quickPick();
    void fault(Tally& tally, const std::string& what);

    PlayerSetup setup_;
    std::unique_ptr<Parts> parts_;
    bool quickPicking_ = false;
    int expectedSpots_ = 0;
    std::uint64_t framesRun_ = 0;
};

}  // namespace sim
