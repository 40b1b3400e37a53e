#pragma once
#include <array>

#include "core/world.h"
#include "platform/input.h"
#include "platform/object.h"

// Autoplay: a run of games on the current ticket and bet, each started with the START step a
// press runs, from a timer of the scene, so a replay of the journal (which holds the player's
// presses on AUTO and its panel) runs the same games at the same frames.

namespace extras {

// The numbers of games the player can choose.
inline constexpr std::array<int, 5> kAutoplayGames{5, 10, 25, 50, 100};
// Frames between the end of a game (and of its bonus, curtains and ad) and the next START:
// 1.75 s at 60 frames a second, long enough to see the result and its celebration.
inline constexpr int kFramesBetweenGames = 105;

// What the additions keep of autoplay between screens: the last number of games chosen.
struct AutoplayChoice {
    int games = 10;
};

// Whether START would take a press now, on the game screen, with no ad over it (a panel may
// be open: its own START AUTOPLAY closes it first).
bool startAccepted(const core::World& world);

// The engine, one on the game screen, outside the rules. Idle it schedules nothing; running,
// it holds at most one timer (the wait before the next game). Its box covers the whole
// screen so that it hears every press there: a press goes on to whatever it was on, as it
// would without autoplay, and stops the run (unless it is on the ad, which the run waits
// out).
class FxAutoplay final : public platform::Object {
public:
    explicit FxAutoplay(core::World& world) : world_(world) {}
    const char* name() const override { return "FxAutoplay"; }
    bool outsideTheRules() const override { return true; }
    void onCreate() override;
    void onStep() override;
    void onPressed() override;
    void onTimer(int step) override;

    bool running() const { return phase_ != Phase::Idle; }
    // Games not yet finished, the one in progress included.
    int gamesLeft() const { return left_; }
    // Starts a run of `games`, the first game at once; false (and nothing runs) when START
    // would refuse.
    bool start(int games);
    void stop();
    // A key while running: every key but turbo's stops the run (and goes on to do its own
    // work).
    void keyPressed(platform::Key key);

private:
    enum class Phase { Idle, Playing, Clearing, Waiting };
    void gameOver();
    void startGame();

    core::World& world_;
    Phase phase_ = Phase::Idle;
    int left_ = 0;
};

// The AUTO control: idle, a press when START would be accepted opens the autoplay panel;
// running, it shows the games left and a press stops the run. Lit while running.
class FxAutoButton final : public platform::Object {
public:
    explicit FxAutoButton(core::World& world) : world_(world) {}
    const char* name() const override { return "FxAutoButton"; }
    bool outsideTheRules() const override { return true; }
    void onCreate() override;
    void onStep() override;
    void onDraw(platform::Canvas& canvas) override;
    void onPressed() override;

private:
    core::World& world_;
};

// The engine of the screen shown, or null (the lobby).
FxAutoplay* autoplayOf(const core::World& world);

}  // namespace extras
