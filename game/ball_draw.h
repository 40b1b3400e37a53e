#pragma once
#include "core/world.h"

// Twenty distinct balls, one per pause. PickBalls draws one candidate; the draw steps of a
// normal game and of a free play pace the balls and end the draw.

namespace game {

inline constexpr int kRepeatRetryFrames = 1;

// Frames between the balls of a normal game for a draw speed setting; a setting outside
// 1 to 3 (only an edited save file has one) draws at the slowest pause.
int ballPauseFrames(double speedpick);
// Frames between the balls of a free play, whatever the setting.
int freePlayPauseFrames();

// Draws one candidate 1..80. A number already in z only raises `same`; otherwise it is
// recorded in z[marked], `last` and its spot (and `hit` and `tempsound` on a hit).
void pickBalls(core::World& world);

// One firing of a draw step (DrawNextBall or DrawNextBonusBall) of `owner`: the next ball, a
// one-frame retry after a repeat, or, after the twentieth ball, `gameover` and `settleStep`
// one frame later.
void drawStep(core::World& world, platform::Object& owner, int selfStep, int settleStep,
              int pauseFrames);

}  // namespace game
