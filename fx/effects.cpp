/*
 * Fills a newly built screen's scene with its cosmetic objects, or with none when the
 * configuration turns the layer off.
 */
#include "fx/effects.h"

#include "fx/ball_fx.h"
#include "fx/idle_fx.h"
#include "fx/marquee.h"
#include "fx/refusal_fx.h"
#include "fx/win_fx.h"

namespace fx {

void addLobbyEffects(core::World& world) {
    // Without effects in the scene, fx::nextChange finds nothing to ask and returns kNever.
    if (!world.config.cosmetic) return;
    world.scene.create<FxMarquee>(0, 0, world, kLobbySignBulbs);
    world.scene.create<FxPressedLook>(0, 0, world);
}

void addGameScreenEffects(core::World& world) {
    if (!world.config.cosmetic) return;
    // Both screens share one marquee class; the ring passed here decides which sign it lights.
    world.scene.create<FxMarquee>(0, 0, world, kGameSignBulbs);
    world.scene.create<FxStartPulse>(0, 0, world);
    world.scene.create<FxPressedLook>(0, 0, world);
    world.scene.create<FxBallDraw>(0, 0, world);
    world.scene.create<FxWin>(0, 0, world);
    world.scene.create<FxRefusalHint>(0, 0, world);
    world.scene.create<FxCurtainSparkle>(0, 0, world);
}

}  // namespace fx
