/*
 * Input calls and plain waiting all end in runFrame(), so the two hooks surround each frame the
 * scene runs.
 */
#include "platform/headless/harness.h"

namespace platform {

void Harness::send(InputEvent::Kind kind, double x, double y) {
    // Stamped with the frame about to run, not the last one finished.
    scene_.queue(InputEvent{kind, x, y, scene_.frame() + 1});
    runFrame();
}

void Harness::drag(double x, double y, int frames) {
    // Read once, before the moves shift the pointer: from 0 to 30 in 3 frames gives 10, 20, 30.
    const double x0 = scene_.pointer().x;
    const double y0 = scene_.pointer().y;
    for (int i = 1; i <= frames; ++i) move(x0 + (x - x0) * i / frames, y0 + (y - y0) * i / frames);
}

void Harness::runFrame() {
    if (beforeFrame_) beforeFrame_();
    scene_.runFrame(canvas_);
    if (afterFrame_) afterFrame_();
}

void Harness::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) runFrame();
}

bool Harness::runUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        runFrame();
        if (done()) return true;
    }
    return false;
}

}  // namespace platform
