/*
 * Empties the board on a press. The same test picks the look on every frame and guards the press,
 * so the two follow one rule.
 */
#include "controls/erase.h"

#include "controls/quick_pick.h"
#include "game/crown.h"

namespace controls {

using core::GameState;

namespace {
bool refused(const core::World& world) {
    const GameState& s = world.s;
    return s.bet == 0 || s.numberspicked == 0 || s.ispicking == 1 || s.gameover == 1 ||
           quickPickRunning(world);
}
}  // namespace

void Erase::onCreate() {
    setUp(core::Picture::Erase, 2, core::layout::kErase);
}

void Erase::onStep() {
    frame = refused(world_) ? kDisabledLook : kEnabledLook;
}

void Erase::onPressed() {
    if (refused(world_)) return;
    GameState& s = world_.s;
    world_.play(core::SoundId::MenuSelect);
    world_.scene.destroyAll<game::Crown>();
    // The count must fall with the marks, since a held spot compares it with kMostMarked before
    // marking.
    s.numberspicked = 0;
    for (int k = 1; k <= core::kSpots; ++k) s.setSpot(k, core::SpotEmpty);
}

}  // namespace controls
