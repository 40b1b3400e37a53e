/*
 * Draws the ring of bulbs round a sign and picks its frame from the idle beat.
 */
#include "fx/marquee.h"

#include "core/bulb_ring.h"
#include "core/pictures.h"

namespace fx {

namespace {
constexpr int kMarqueeDepth = 5;  // over the background, under everything else
}  // namespace

void drawBulbRing(platform::Canvas& canvas, const core::layout::Rect& ring, int frame) {
    canvas.sprite(core::pictureId(core::Picture::FxBulbRing), frame, ring.x - core::kBulbGlow,
                  ring.y - core::kBulbGlow, ring.w + 2 * core::kBulbGlow,
                  ring.h + 2 * core::kBulbGlow);
}

void FxMarquee::onCreate() {
    Effect::onCreate();
    depth = kMarqueeDepth;
}

void FxMarquee::onDraw(platform::Canvas& canvas) {
    // While still() holds, the ring stays on frame 0; otherwise idle frame 90 is step 3, and the
    // remainder wraps the steps round the kChaseFrames looks.
    const std::uint64_t step = still() ? 0 : idleMotionFrame(world_, now()) / kBeatFrames;
    drawBulbRing(canvas, ring_, static_cast<int>(step % core::kChaseFrames));
}

}  // namespace fx
