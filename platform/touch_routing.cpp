#include "platform/touch_routing.h"

#include <algorithm>
#include <optional>

#include "platform/scene.h"

namespace platform {

namespace {
// Where the segment from (x0, y0) to (x1, y1) first enters the object's box, as a fraction of
// the segment (0 when it starts inside), or nullopt when it misses the box. The box is clipped
// closed and then tested half-open at the middle of the clipped part, so a segment that only
// runs along the right or bottom edge misses, as a point there does.
std::optional<double> entryAlong(const Object& o, double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > leave) return false;
            enter = std::max(enter, r);
        } else {
            if (r < enter) return false;
            leave = std::min(leave, r);
        }
        return true;
    };
    if (!clip(-dx, x0 - o.x) || !clip(dx, o.x + o.w - x0) || !clip(-dy, y0 - o.y) ||
        !clip(dy, o.y + o.h - y0))
        return std::nullopt;
    const double middle = (enter + leave) / 2;
    if (!o.contains(x0 + dx * middle, y0 + dy * middle)) return std::nullopt;
    return enter;
}

bool held(const std::vector<Object*>& heldThisFrame, const Object& o) {
    return std::find(heldThisFrame.begin(), heldThisFrame.end(), &o) != heldThisFrame.end();
}
}  // namespace

// Each dispatch visits only the objects whose type hears that event (the scene's lists, in
// creation order): a handler that does nothing is the same as no call.
void TouchRouting::dispatchPress() {
    const auto& objects = scene_.pressers_;
    const std::size_t n = objects.size();
    for (std::size_t i = 0; i < n; ++i) {
        Object& o = *objects[i];
        if (o.alive() && o.contains(pointer_.x, pointer_.y))
            scene_.dispatch(o, [](Object& t) { t.onPressed(); });
    }
}

void TouchRouting::dispatchHeld() {
    const std::uint64_t before = scene_.handlersRun_;
    if (quietScan_.valid && quietScan_.handlersRun == before && quietScan_.x == pointer_.x &&
        quietScan_.y == pointer_.y)
        return;
    const auto& objects = scene_.holders_;
    const std::size_t n = objects.size();
    for (std::size_t i = 0; i < n; ++i) {
        Object& o = *objects[i];
        if (!o.alive() || !o.contains(pointer_.x, pointer_.y)) continue;
        if (held(heldThisFrame_, o)) continue;
        heldThisFrame_.push_back(&o);
        scene_.dispatch(o, [](Object& t) { t.onHeld(); });
    }
    quietScan_ = {scene_.handlersRun_ == before, before, pointer_.x, pointer_.y};
}

void TouchRouting::dispatchHeldAlong(double fromX, double fromY) {
    struct Crossed {
        double enter;
        Object* object;
    };
    std::vector<Crossed> crossed;
    const auto& objects = scene_.holders_;
    const std::size_t n = objects.size();
    for (std::size_t i = 0; i < n; ++i) {
        Object& o = *objects[i];
        // Where the path starts the pointer already was, and was held.
        if (!o.alive() || o.contains(fromX, fromY)) continue;
        if (held(heldThisFrame_, o)) continue;
        if (auto enter = entryAlong(o, fromX, fromY, pointer_.x, pointer_.y))
            crossed.push_back({*enter, &o});
    }
    // In the order the path enters them; objects entered together in creation order.
    std::stable_sort(crossed.begin(), crossed.end(),
                     [](const Crossed& a, const Crossed& b) { return a.enter < b.enter; });
    for (const Crossed& c : crossed) {
        heldThisFrame_.push_back(c.object);
        scene_.dispatch(*c.object, [](Object& t) { t.onHeld(); });
    }
}

void TouchRouting::dispatchRelease() {
    const auto& objects = scene_.releasers_;
    const std::size_t n = objects.size();
    for (std::size_t i = 0; i < n; ++i)
        scene_.dispatch(*objects[i], [](Object& t) { t.onReleased(); });
}

void TouchRouting::setCapture(Object* o) {
    capture_ = o;
    if (!pointer_.down || capturedTouch_) return;
    // The touch under way ends here for the objects it was given to.
    capturedTouch_ = true;
    dispatchRelease();
}

void TouchRouting::releaseTouch() {
    pointer_.down = false;
    if (!capturedTouch_) {
        dispatchRelease();
        return;
    }
    capturedTouch_ = false;
    if (capture_) scene_.dispatch(*capture_, [](Object& t) { t.onReleased(); });
}

void TouchRouting::startTouch(double x, double y) {
    keyTouch_ = false;
    if (pressFilter_ && pressFilter_()) {
        swallowing_ = true;
        return;
    }
    swallowing_ = false;
    // A second press without a release: end the first touch.
    if (pointer_.down) releaseTouch();
    pointer_ = Pointer{true, x, y};
    heldThisFrame_.clear();  // a new touch: what the last one held counts no more
    quietScan_.valid = false;
    capturedTouch_ = capture_ != nullptr;
    if (capture_)
        scene_.dispatch(*capture_, [](Object& t) { t.onPressed(); });
    else
        dispatchPress();
    if (pointer_.down && !capturedTouch_) dispatchHeld();
}

void TouchRouting::endTouch() {
    keyTouch_ = false;
    swallowing_ = false;
    if (pointer_.down) releaseTouch();
}

void TouchRouting::pressAt(double x, double y) {
    startTouch(x, y);
    keyTouch_ = true;
}

void TouchRouting::beginFrame() {
    heldThisFrame_.clear();
    quietScan_.valid = false;
    if (keyTouch_) endTouch();  // the touch a key made lasts one frame, as a quick tap does
}

void TouchRouting::press(double x, double y) {
    startTouch(x, y);
}

void TouchRouting::move(double x, double y) {
    // A key's touch is not dragged by the pointer (a finger held beside the keys).
    if (swallowing_ || keyTouch_) return;
    // Every object between two samples is held, so a fast swipe skips none.
    const double fromX = pointer_.x;
    const double fromY = pointer_.y;
    pointer_.x = x;
    pointer_.y = y;
    if (pointer_.down && !capturedTouch_) dispatchHeldAlong(fromX, fromY);
}

void TouchRouting::release() {
    endTouch();
}

bool TouchRouting::backToCapture() {
    if (!capture_) return false;
    scene_.dispatch(*capture_, [](Object& t) { t.onBack(); });
    return true;
}

void TouchRouting::endFrame() {
    if (pointer_.down && !capturedTouch_) dispatchHeld();
}

}  // namespace platform
