// Temporary: the game flow is being written.
#include "game/start_roll.h"
namespace game {
void StartRoll::onCreate() {}
void StartRoll::onStep() {}
void StartRoll::onPressed() {}
void StartRoll::onTimer(int) {}
bool StartRoll::refused() const { return true; }
void finishGame(core::World&) {}
}  // namespace game
