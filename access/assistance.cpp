#include "access/assistance.h"

#include "access/focus.h"

namespace accessibility {

void Assistance::install(core::World& world) {
    world.scene.setFrameObserver([this, &world] {
        ++framesRun_;
        announcer_.observe(world);
    });
    // Tab moves only the focus: it stops no autoplay run, as a key of the game would.
    world.additionKey = [this, &world, inner = world.additionKey](platform::Key key) {
        if (focusKey(world, arrangement_, key)) return true;
        return inner && inner(key);
    };
}

}  // namespace accessibility
