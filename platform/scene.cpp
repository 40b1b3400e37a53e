#include "platform/scene.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>
#include <tuple>

namespace platform {

const char* kindName(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::Press:
            return "press";
        case InputEvent::Kind::Move:
            return "move";
        case InputEvent::Kind::Release:
            return "release";
        case InputEvent::Kind::Back:
            return "back";
        case InputEvent::Kind::Key:
            return "key";
    }
    return "?";
}

namespace {
constexpr std::pair<Key, std::string_view> kKeyNames[] = {
    {Key::Space, "space"}, {Key::Enter, "enter"}, {Key::Up, "up"}, {Key::Down, "down"},
    {Key::Left, "left"},   {Key::Right, "right"}, {Key::B, "b"},   {Key::E, "e"},
    {Key::H, "h"},         {Key::M, "m"},         {Key::Q, "q"},   {Key::R, "r"},
    {Key::S, "s"},
};
}  // namespace

const char* keyName(Key key) {
    for (const auto& [k, name] : kKeyNames)
        if (k == key) return name.data();
    return "?";
}

std::optional<Key> keyNamed(std::string_view name) {
    for (const auto& [k, n] : kKeyNames)
        if (n == name) return k;
    return std::nullopt;
}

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

void Scene::adopt(std::unique_ptr<Object> object, int type, Listing listing, double x, double y) {
    Object& o = *object;
    o.scene_ = this;
    o.seq_ = nextSeq_++;
    o.type_ = type;
    o.drawsItself_ = listing.draws;
    o.touchesOnly_ = listing.touchesOnly;
    o.x = x;
    o.y = y;
    if (static_cast<std::size_t>(type) >= byType_.size()) byType_.resize(type + 1);
    byType_[type].push_back(&o);
    if (listing.steps) steppers_.push_back(&o);
    if (listing.touches) touchers_.push_back(&o);
    placeInDrawOrder(o);
    if (o.moving()) listMoving(o);
    objects_.push_back(std::move(object));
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

// The order of a stable sort by depth: depth, then creation.
bool Scene::drawnBefore(const Object* a, const Object* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->seq_ < b->seq_;
}

void Scene::placeInDrawOrder(Object& o) {
    if (drawing_ || drawOrderStale_) {
        drawOrder_.push_back(&o);
        drawOrderStale_ = true;
        return;
    }
    drawOrder_.insert(std::upper_bound(drawOrder_.begin(), drawOrder_.end(), &o, drawnBefore), &o);
}

void Scene::depthChanged(Object& o) {
    if (drawing_ || drawOrderStale_) {
        drawOrderStale_ = true;
        return;
    }
    // Out of its old place (found by identity: the order around it is still by the old depth)
    // and into its new one.
    drawOrder_.erase(std::find(drawOrder_.begin(), drawOrder_.end(), &o));
    placeInDrawOrder(o);
}

void Scene::listMoving(Object& o) {
    o.inMotionList_ = true;
    moving_.push_back(&o);
}

std::vector<const Object*> Scene::objects() const {
    std::vector<const Object*> live;
    live.reserve(objects_.size());
    for (const auto& o : objects_)
        if (o->alive()) live.push_back(o.get());
    return live;
}

void Scene::destroy(Object& o) {
    if (o.dead_) return;
    if (capture_ == &o) capture_ = nullptr;
    o.dead_ = true;
    anyDead_ = true;
    std::erase_if(timers_, [&](const Timer& t) { return t.object == &o; });
}

void Scene::changeScreen(std::string name, std::function<void()> build) {
    for (auto& o : objects_) {
        if (!o->dead_) anyDead_ = true;
        o->dead_ = true;
    }
    timers_.clear();
    capture_ = nullptr;
    nextScreenName_ = std::move(name);
    nextScreen_ = std::move(build);
    if (depth_ == 0) applyScreenChange();
}

void Scene::applyScreenChange() {
    auto build = std::move(nextScreen_);
    nextScreen_ = nullptr;
    screenName_ = std::move(nextScreenName_);
    ++depth_;
    build();
    --depth_;
}

void Scene::queue(InputEvent event) {
    // Keep the queue ordered by frame; events of one frame keep their order.
    auto at = std::upper_bound(
        input_.begin(), input_.end(), event,
        [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    input_.insert(at, event);
}

void Scene::schedule(Object& o, int step, int frames) {
    if (o.dead_) return;
    const std::uint64_t due = frame_ + static_cast<std::uint64_t>(std::max(frames, 1));
    for (Timer& t : timers_) {
        if (t.object == &o && t.step == step) {
            t.due = due;
            t.generation = nextGeneration_++;
            return;
        }
    }
    timers_.push_back(Timer{&o, o.seq_, step, due, nextGeneration_++});
}

void Scene::cancel(const Object& o, int step) {
    std::erase_if(timers_, [&](const Timer& t) { return t.object == &o && t.step == step; });
}

bool Scene::pending(const Object& o, int step) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.object == &o && t.step == step; });
}

bool Scene::anyPending(int step) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.step == step; });
}

template <class F>
void Scene::dispatch(Object& o, F&& handler) {
    if (o.dead_) return;
    ++depth_;
    handler(o);
    --depth_;
    if (changing() && depth_ == 0) applyScreenChange();
}

void Scene::dispatchPress() {
    const std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Object& o = *objects_[i];
        if (!o.dead_ && o.contains(pointer_.x, pointer_.y))
            dispatch(o, [](Object& t) { t.onPressed(); });
    }
}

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
}  // namespace

void Scene::dispatchHeld() {
    const std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Object& o = *objects_[i];
        if (o.dead_ || !o.contains(pointer_.x, pointer_.y)) continue;
        if (std::find(heldThisFrame_.begin(), heldThisFrame_.end(), &o) != heldThisFrame_.end())
            continue;
        heldThisFrame_.push_back(&o);
        dispatch(o, [](Object& t) { t.onHeld(); });
    }
}

void Scene::dispatchHeldAlong(double fromX, double fromY) {
    struct Crossed {
        double enter;
        Object* object;
    };
    std::vector<Crossed> crossed;
    const std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Object& o = *objects_[i];
        // Where the path starts the pointer already was, and was held.
        if (o.dead_ || o.contains(fromX, fromY)) continue;
        if (std::find(heldThisFrame_.begin(), heldThisFrame_.end(), &o) != heldThisFrame_.end())
            continue;
        if (auto enter = entryAlong(o, fromX, fromY, pointer_.x, pointer_.y))
            crossed.push_back({*enter, &o});
    }
    // In the order the path enters them; objects entered together in creation order.
    std::stable_sort(crossed.begin(), crossed.end(),
                     [](const Crossed& a, const Crossed& b) { return a.enter < b.enter; });
    for (const Crossed& c : crossed) {
        heldThisFrame_.push_back(c.object);
        dispatch(*c.object, [](Object& t) { t.onHeld(); });
    }
}

void Scene::dispatchRelease() {
    const std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) dispatch(*objects_[i], [](Object& t) { t.onReleased(); });
}

void Scene::setCapture(Object* o) {
    capture_ = o;
    if (!pointer_.down || capturedTouch_) return;
    // The touch under way ends here for the objects it was given to.
    capturedTouch_ = true;
    dispatchRelease();
}

void Scene::releaseTouch() {
    pointer_.down = false;
    if (!capturedTouch_) {
        dispatchRelease();
        return;
    }
    capturedTouch_ = false;
    if (capture_) dispatch(*capture_, [](Object& t) { t.onReleased(); });
}

void Scene::startTouch(double x, double y) {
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
    capturedTouch_ = capture_ != nullptr;
    if (capture_)
        dispatch(*capture_, [](Object& t) { t.onPressed(); });
    else
        dispatchPress();
    if (pointer_.down && !capturedTouch_) dispatchHeld();
}

void Scene::endTouch() {
    keyTouch_ = false;
    swallowing_ = false;
    if (pointer_.down) releaseTouch();
}

void Scene::pressAt(double x, double y) {
    startTouch(x, y);
    keyTouch_ = true;
}

void Scene::handleInput() {
    backPressed_ = false;
    heldThisFrame_.clear();
    if (keyTouch_) endTouch();  // the touch a key made lasts one frame, as a quick tap does
    while (!input_.empty() && input_.front().frame <= frame_) {
        const InputEvent event = input_.front();
        input_.pop_front();
        switch (event.kind) {
            case InputEvent::Kind::Press:
                startTouch(event.x, event.y);
                break;
            case InputEvent::Kind::Move: {
                // A key's touch is not dragged by the pointer (a finger held beside the keys).
                if (swallowing_ || keyTouch_) break;
                // Every object between two samples is held, so a fast swipe skips none.
                const double fromX = pointer_.x;
                const double fromY = pointer_.y;
                pointer_.x = event.x;
                pointer_.y = event.y;
                if (pointer_.down && !capturedTouch_) dispatchHeldAlong(fromX, fromY);
                break;
            }
            case InputEvent::Kind::Release:
                endTouch();
                break;
            case InputEvent::Kind::Back:
                if (capture_)
                    dispatch(*capture_, [](Object& t) { t.onBack(); });
                else
                    backPressed_ = true;
                break;
            case InputEvent::Kind::Key:
                if (keyHandler_) {
                    // A copy: the handler may change screens, and with them the handler.
                    const KeyHandler handler = keyHandler_;
                    handler(event.key);
                }
                break;
        }
    }
    if (pointer_.down && !capturedTouch_) dispatchHeld();
}

void Scene::fireTimers() {
    due_.clear();
    for (const Timer& t : timers_)
        if (t.due <= frame_) due_.push_back(t);
    if (due_.empty()) return;
    std::sort(due_.begin(), due_.end(), [](const Timer& a, const Timer& b) {
        return std::tie(a.due, a.seq, a.step) < std::tie(b.due, b.seq, b.step);
    });
    for (const Timer& t : due_) {
        // A handler earlier in this frame may have replaced or cancelled this firing.
        auto it = std::find_if(timers_.begin(), timers_.end(),
                               [&](const Timer& c) { return c.generation == t.generation; });
        if (it == timers_.end()) continue;
        timers_.erase(it);
        dispatch(*t.object, [&](Object& o) { o.onTimer(t.step); });
    }
}

void Scene::runFrame(Canvas* canvas) {
    ++frame_;
    handleInput();
    fireTimers();
    // Objects created by a step step from the next frame on.
    const std::size_t steppers = steppers_.size();
    for (std::size_t i = 0; i < steppers; ++i)
        dispatch(*steppers_[i], [](Object& o) { o.onStep(); });
    move();
    touch();
    if (canvas) draw(*canvas);
    compact();
}

void Scene::move() {
    // Each object moves by itself, so the list's order does not matter; those that stopped
    // leave it until a speed is set again.
    std::size_t kept = 0;
    for (Object* o : moving_) {
        if (o->dead_ || !o->moving()) {
            o->inMotionList_ = false;
            continue;
        }
        o->x += o->hspeed;
        o->y += o->vspeed;
        if (o->frameSpeed != 0 && o->frameCount > 0)
            o->frame = std::fmod(o->frame + o->frameSpeed, static_cast<double>(o->frameCount));
        moving_[kept++] = o;
    }
    moving_.resize(kept);
}

void Scene::touch() {
    const std::size_t n = objects_.size();
    // Objects created by a touch are tested from the next frame on.
    const std::uint64_t firstNew = nextSeq_;
    const std::size_t touchers = touchers_.size();
    for (std::size_t i = 0; i < touchers; ++i) {
        Object& a = *touchers_[i];
        if (a.dead_ || !a.wantsTouch()) continue;
        const auto test = [&](Object& b) {
            if (&b != &a && !b.dead_ && a.overlaps(b))
                dispatch(a, [&](Object& o) { o.onTouch(b); });
        };
        if (a.touchesOnly_ < 0) {
            for (std::size_t j = 0; j < n && !a.dead_; ++j) test(*objects_[j]);
            continue;
        }
        // Only objects of one type can do anything to it: those alone, in the same order.
        // (Looked up again each time: a touch that creates the first object of a type moves
        // the lists.)
        for (std::size_t j = 0; !a.dead_; ++j) {
            const auto& only = typed(a.touchesOnly_);
            if (j >= only.size() || only[j]->seq_ >= firstNew) break;
            test(*only[j]);
        }
    }
}

void Scene::draw(Canvas& canvas) {
    if (drawOrderStale_) {
        std::sort(drawOrder_.begin(), drawOrder_.end(), drawnBefore);
        drawOrderStale_ = false;
    }
    // Objects created and depths changed while drawing take their places from the next frame.
    drawing_ = true;
    const std::size_t n = drawOrder_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Object& o = *drawOrder_[i];
        if (o.dead_) continue;
        // The default drawing, without the call: it can change no screen, so it needs none of
        // what dispatch does round a handler.
        if (!o.drawsItself_) {
            if (o.visible && o.picture >= 0)
                canvas.sprite(o.picture, o.shownFrame(), o.x, o.y, o.w, o.h);
            continue;
        }
        dispatch(o, [&](Object& t) { t.onDraw(canvas); });
    }
    drawing_ = false;
}

void Scene::compact() {
    if (!anyDead_) return;
    anyDead_ = false;
    const auto dead = [](const Object* o) { return o->dead_; };
    for (auto& list : byType_) std::erase_if(list, dead);
    for (auto* list : {&steppers_, &touchers_, &moving_, &drawOrder_}) std::erase_if(*list, dead);
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->dead_; });
}

std::optional<std::uint64_t> Scene::idleUntil() const {
    if (pointer_.down || keyTouch_ || changing()) return std::nullopt;
    for (const Object* o : moving_)
        if (!o->dead_ && !o->cosmetic() && (o->hspeed != 0 || o->vspeed != 0)) return std::nullopt;
    std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
    if (!input_.empty()) next = std::min(next, input_.front().frame);
    for (const Timer& t : timers_) next = std::min(next, t.due);
    if (next <= frame_ + 1) return std::nullopt;
    return next - 1;
}

void Scene::skipTo(std::uint64_t toFrame) {
    if (toFrame <= frame_) return;
    const double skipped = static_cast<double>(toFrame - frame_);
    frame_ = toFrame;
    backPressed_ = false;
    for (Object* o : moving_) {
        if (!o->dead_ && o->frameSpeed != 0 && o->frameCount > 0)
            o->frame =
                std::fmod(o->frame + o->frameSpeed * skipped, static_cast<double>(o->frameCount));
    }
}

}  // namespace platform
