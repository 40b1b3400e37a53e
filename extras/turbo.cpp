/*
 * Steps through the turbo settings and decides, one hidden frame at a time, how many game frames
 * run for each frame shown.
 */
#include "extras/turbo.h"

#include "ads/ad_overlay.h"
#include "extras/additions.h"
#include "game/curtains.h"

namespace extras {

Turbo nextTurbo(Turbo turbo) {
    switch (turbo) {
        case Turbo::Normal:
            return Turbo::Double;
        case Turbo::Double:
            return Turbo::Quadruple;
        case Turbo::Quadruple:
            return Turbo::Instant;
        case Turbo::Instant:
            break;
    }
    return Turbo::Normal;
}

Turbo turboOf(const core::World& world) {
    return world.additions ? world.additions->settings.turbo : Turbo::Normal;
}

bool gameUnderWay(const core::World& world) {
    return world.s.ispicking != 0 || world.s.bonusauto != 0 || game::curtainUp(world);
}

int framesPerShownFrame(Turbo turbo) {
    // The cast makes the enumerators' own numbers the frame counts, so renumbering them changes
    // the speed.
    return turbo == Turbo::Instant ? 4 : static_cast<int>(turbo);
}

bool hideAnother(const core::World& world, int hidden) {
    const Turbo turbo = turboOf(world);
    if (turbo == Turbo::Normal || ads::overlayUp(world)) return false;
    // The + 1 counts the shown frame: at 4x, hidden 0 to 2 give true and 3 gives false.
    if (hidden + 1 < framesPerShownFrame(turbo)) return true;
    return turbo == Turbo::Instant && gameUnderWay(world) && hidden + 1 < kInstantMostFrames;
}

}  // namespace extras
