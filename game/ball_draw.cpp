/*
 * Draws distinct balls one at a time for normal games and free plays. Each drawStep firing
 * advances `marked`, has pickBalls try one number for that slot of z, and schedules what follows.
 * They talk through the record: `same` reports a repeat, `tempsound` a hit, and drawStep clears
 * both.
 */
#include "game/ball_draw.h"

#include "platform/frames.h"

namespace game {

using core::GameState;

int ballPauseFrames(double speedpick) {
    if (speedpick == 2) return platform::secondsToFrames(0.3);
    if (speedpick == 3) return platform::secondsToFrames(0.15);
    return platform::secondsToFrames(0.5);
}

int freePlayPauseFrames() {
    return platform::secondsToFrames(0.08);
}

void pickBalls(core::World& world) {
    GameState& s = world.s;
    const int p = world.random.uniform(1, core::kSpots);
    for (int i = 1; i <= core::kBalls; ++i) {
        // The search covers the whole of z, so numbers left from an earlier draw would count as
        // repeats.
        if (s.z[i] == p) {
            s.same = 1;
            return;
        }
    }
    const int position = static_cast<int>(s.marked);
    if (position >= 1 && position <= core::kBalls) s.z[position] = p;
    s.last = p;
    if (s.spot(p) == core::SpotMarked) {
        s.setSpot(p, core::SpotHit);
        s.hit += 1;
        s.tempsound = 1;
    } else {
        s.setSpot(p, core::SpotDrawn);
    }
}

void drawStep(core::World& world, platform::Object& owner, int selfStep, int settleStep,
              int pauseFrames) {
    GameState& s = world.s;
    s.marked += 1;
    if (s.marked >= core::kBalls + 1) {
        s.marked = 0;
        s.gameover = 1;
        owner.schedule(settleStep, 1);
        return;
    }
    pickBalls(world);
    if (s.same == 1) {
        s.same = 0;
        // Gives the slot back: a repeat at 7 returns to 6, so the retry fills 7.
        s.marked -= 1;
        owner.schedule(selfStep, kRepeatRetryFrames);
        return;
    }
    world.play(s.tempsound == 1 ? core::SoundId::Ding : core::SoundId::Dong);
    s.tempsound = 0;
    owner.schedule(selfStep, pauseFrames);
}

}  // namespace game
