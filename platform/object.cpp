#include "platform/object.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>

#include "platform/scene.h"

namespace platform {

void Object::onDraw(Canvas& canvas) {
    if (visible && picture >= 0) canvas.sprite(picture, shownFrame(), x, y, w, h);
}
void Object::schedule(int step, int frames) {
    scene_->schedule(*this, step, frames);
}
void Object::cancel(int step) {
    scene_->cancel(*this, step);
}
bool Object::pending(int step) const {
    return scene_->pending(*this, step);
}
void Object::destroy() {
    scene_->destroy(*this);
}
int Object::shownFrame() const {
    if (frameCount <= 0) return 0;
    // Motion keeps the frame in range, where truncating is flooring: no floor, no division.
    if (frame >= 0 && frame < frameCount) return static_cast<int>(frame);
    const int f = static_cast<int>(std::floor(frame));
    return ((f % frameCount) + frameCount) % frameCount;
}

namespace detail {
int nextTypeId() {
    static std::atomic<int> next{0};
    return next++;
}
}  // namespace detail

void Object::startedMoving() {
    if (scene_ && !inMotionList_) scene_->listMoving(*this);
}

void Object::leaveStepPhase() {
    // Created last, so it is found from the back; objects created after it in the same frame
    // are stepped from the next frame on, so the current step loop is not disturbed.
    auto& steppers = scene_->steppers_;
    const auto at = std::find(steppers.rbegin(), steppers.rend(), this);
    if (at != steppers.rend()) steppers.erase(std::next(at).base());
}

void Object::depthChanged() {
    if (scene_) scene_->depthChanged(*this);
}

}  // namespace platform
