#pragma once
#include "controls/control.h"
#include "core/steps.h"

namespace controls {

// Replaces the marks by random spots, as many as were marked (10 when fewer than 3), one
// spot per frame through its PickNextSpot step.
class QuickPick final : public Control {
public:
    static constexpr bool kStepChoosesLookOnly = true;
    explicit QuickPick(core::World& world) : Control(world) {}
    const char* name() const override { return "QuickPick"; }
    void onCreate() override;
    void onStep() override;
    void onPressed() override;
    void onTimer(int step) override;
};

// One candidate spot: recorded in z[shuffleup] and marked, or `same` raised on a repeat.
void pickShuffle(core::World& world);

// From the press until the last spot is placed. While it holds, the board, erase, START
// and another quick pick refuse presses, so a draw never shares the board with it.
inline bool quickPickRunning(const core::World& world) {
    return world.scene.anyPending(core::PickNextSpot);
}

}  // namespace controls
