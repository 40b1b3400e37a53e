#pragma once
#include "controls/control.h"

namespace controls {

enum class BetKind { One, Max };

// BetOne raises the bet by one credit up to 10, BetMax sets it to 10. The first press after
// a finished game (the after-game press) sets 1 or 10 whatever the bet was and reopens the
// frozen board.
class BetButton final : public Control {
public:
    static constexpr bool kStepChoosesLookOnly = true;
    BetButton(core::World& world, BetKind kind) : Control(world), kind_(kind) {}
    const char* name() const override { return kind_ == BetKind::One ? "BetOne" : "BetMax"; }
    void onCreate() override;
    void onStep() override;
    void onPressed() override;

private:
    BetKind kind_;
};

// A game has finished and no after-game press has been made since: its markers are on the
// board, and neither the free plays nor any other part of the game is still running.
bool afterGameCondition(const core::World& world);

}  // namespace controls
