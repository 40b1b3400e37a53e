#include "controls/speed_pick.h"

#include "ads/ad_overlay.h"
#include "core/save_file.h"

namespace controls {

namespace {
constexpr int kSettings = 3;

// Only the three settings themselves: a stored 2.5 is no setting.
bool inRange(double speedpick) {
    return speedpick == 1 || speedpick == 2 || speedpick == kSettings;
}
}  // namespace

void SpeedPick::onCreate() {
    setUp(core::Picture::SpeedPick, kSettings, core::layout::kSpeedPick);
}

// A stored setting out of range draws at the slowest pause, so it shows the slowest look.
void SpeedPick::onStep() {
    const double speed = world_.s.speedpick;
    frame = inRange(speed) ? speed - 1 : 0;
}

void SpeedPick::onPressed() {
    core::GameState& s = world_.s;
    if (ads::overlayUp(world_)) return;
    if (s.ispicking == 1) return;
    world_.play(core::SoundId::MenuSelect);
    // After 3 comes 1; so does anything after a setting out of range.
    s.speedpick = inRange(s.speedpick) && s.speedpick < kSettings ? s.speedpick + 1 : 1;
    core::save(world_, core::WriteMoment::SpeedChosen);
}

}  // namespace controls
