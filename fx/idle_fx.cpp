/*
 * Draws three touches over the screen: a glow round START, a shade on a held button and sparkles
 * on closed curtain doors. Glow and sparkles take their step from idleMotionFrame divided by
 * kBeatFrames, so they move on the same beat. Both note while drawing whether they are active, and
 * their nextChange reads that note, so it goes by the last frame drawn.
 */
#include "fx/idle_fx.h"

#include <array>

#include "core/layout.h"
#include "core/pictures.h"
#include "game/curtains.h"
#include "game/start_roll.h"

namespace fx {

namespace layout = core::layout;
using core::Picture;
using core::pictureId;

namespace {
constexpr double kGlowReach = 12;  // the glow picture reaches this far round its box
constexpr int kOverButtons = 12;   // over the buttons, under the markers
constexpr int kOverDoors = 45;     // over the doors, under the bonus total

void glow(platform::Canvas& canvas, const layout::Rect& box, int level) {
    canvas.sprite(pictureId(Picture::FxGlow), level, box.x - kGlowReach, box.y - kGlowReach,
                  box.w + 2 * kGlowReach, box.h + 2 * kGlowReach);
}
}  // namespace

// Six beats make one breath: beat 3 is the brightest, at level 3, and beat 7 is 7 % 6 = 1, so
// level 1 again.
int FxStartPulse::level(std::uint64_t beat) {
    constexpr std::array<int, 6> kLevels{0, 1, 2, 3, 2, 1};
    return kLevels[beat % kLevels.size()];
}

void FxStartPulse::onCreate() {
    Effect::onCreate();
    depth = kOverButtons;
}

void FxStartPulse::onDraw(platform::Canvas& canvas) {
    // START's own look says whether it can be pressed.
    const game::StartRoll* start = world_.scene.find<game::StartRoll>();
    enabled_ = start && start->visible && start->shownFrame() == 0 && !world_.scene.pointer().down;
    if (enabled_)
        glow(canvas, layout::kStartRoll,
             world_.reducedMotion ? kSteadyLevel
                                  : level(idleMotionFrame(world_, now()) / kBeatFrames));
}

bool FxPressedLook::isButton(int picture) {
    constexpr Picture kButtons[] = {
        Picture::StartRoll, Picture::BetOne,    Picture::BetMax,     Picture::QuickPick,
        Picture::Erase,     Picture::SpeedPick, Picture::HomeButton, Picture::OpenButtonLong,
        Picture::Music,     Picture::Play,      Picture::ExitApp,    Picture::AdContinue,
    };
    for (Picture p : kButtons)
        if (picture == pictureId(p)) return true;
    // The range test needs the pictures from De25 to De2500 to keep consecutive ids, with no other
    // picture between them.
    return picture >= pictureId(Picture::De25) && picture <= pictureId(Picture::De2500);
}

void FxPressedLook::onCreate() {
    Effect::onCreate();
    depth = kOverButtons;
}

void FxPressedLook::onDraw(platform::Canvas& canvas) {
    const platform::Pointer& pointer = world_.scene.pointer();
    if (!pointer.down) return;
    world_.scene.eachLive([&](const platform::Object& o) {
        if (o.cosmetic() || !o.visible || !isButton(o.picture)) return;
        if (o.contains(pointer.x, pointer.y))
            canvas.sprite(pictureId(Picture::FxPressed), 0, o.x, o.y, o.w, o.h);
    });
}

void FxCurtainSparkle::onCreate() {
    Effect::onCreate();
    depth = kOverDoors;
    placement = platform::Placement::OverAll;
}

void FxCurtainSparkle::onDraw(platform::Canvas& canvas) {
    // Noted before the early return, so nextChange knows the doors' state even when nothing is
    // drawn.
    closed_ = game::curtainClosed(world_);
    if (!closed_ || world_.reducedMotion) return;
    // A fixed field of sparkles over both panels, each twinkling in its own turn.
    constexpr int kSparkles = 14;
    constexpr double kSize = 30;
    const std::uint64_t beat = idleMotionFrame(world_, now()) / kBeatFrames;
    for (int i = 0; i < kSparkles; ++i) {
        // Adding 3 per sparkle modulo 6 makes two groups, the odd ones three beats away from the
        // even ones. Each shows looks 0, 1, 2, 1 and is then gone for two beats.
        const std::uint64_t turn = (beat + static_cast<std::uint64_t>(i) * 3) % 6;
        if (turn > 3) continue;
        // Two rows of seven, the second set 60 further right: i = 8 lands at x 230, y 524.
        const double x = 40 + (i % 7) * 130 + (i / 7) * 60;
        const double y = 80 + (i / 7) * 380 + ((i * 53) % 90);
        canvas.sprite(pictureId(Picture::FxSparkle), static_cast<int>(turn == 3 ? 1 : turn), x, y,
                      kSize, kSize);
    }
}

}  // namespace fx
