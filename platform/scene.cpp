#include "platform/scene.h"

#include <algorithm>
#include <cmath>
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
    }
    return "?";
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
    const int f = static_cast<int>(std::floor(frame));
    return frameCount > 0 ? ((f % frameCount) + frameCount) % frameCount : 0;
}

void Scene::adopt(std::unique_ptr<Object> object, std::type_index type, double x, double y) {
    object->scene_ = this;
    object->seq_ = nextSeq_++;
    object->x = x;
    object->y = y;
    byType_[type].push_back(object.get());
    objects_.push_back(std::move(object));
}

const std::vector<Object*>& Scene::typed(std::type_index type) const {
    static const std::vector<Object*> none;
    auto it = byType_.find(type);
    return it == byType_.end() ? none : it->second;
}

std::vector<const Object*> Scene::objects() const {
    std::vector<const Object*> live;
    for (const auto& o : objects_)
        if (o->alive()) live.push_back(o.get());
    return live;
}

void Scene::destroy(Object& o) {
    if (o.dead_) return;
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

void Scene::dispatchRelease() {
    const std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) dispatch(*objects_[i], [](Object& t) { t.onReleased(); });
}

void Scene::handleInput() {
    backPressed_ = false;
    heldThisFrame_.clear();
    while (!input_.empty() && input_.front().frame <= frame_) {
        const InputEvent event = input_.front();
        input_.pop_front();
        switch (event.kind) {
            case InputEvent::Kind::Press:
                if (pressFilter_ && pressFilter_()) {
                    swallowing_ = true;
                    break;
                }
                swallowing_ = false;
                if (pointer_.down) {  // a second press without a release: end the first touch
                    pointer_.down = false;
                    dispatchRelease();
                }
                pointer_ = Pointer{true, event.x, event.y};
                dispatchPress();
                if (pointer_.down) dispatchHeld();
                break;
            case InputEvent::Kind::Move:
                if (swallowing_) break;
                pointer_.x = event.x;
                pointer_.y = event.y;
                if (pointer_.down) dispatchHeld();
                break;
            case InputEvent::Kind::Release:
                swallowing_ = false;
                if (pointer_.down) {
                    pointer_.down = false;
                    dispatchRelease();
                }
                break;
            case InputEvent::Kind::Back:
                backPressed_ = true;
                break;
        }
    }
    if (pointer_.down) dispatchHeld();
}

void Scene::fireTimers() {
    std::vector<Timer> due;
    for (const Timer& t : timers_)
        if (t.due <= frame_) due.push_back(t);
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return std::tie(a.due, a.seq, a.step) < std::tie(b.due, b.seq, b.step);
    });
    for (const Timer& t : due) {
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

    std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) dispatch(*objects_[i], [](Object& o) { o.onStep(); });

    for (auto& o : objects_) {
        if (o->dead_) continue;
        o->x += o->hspeed;
        o->y += o->vspeed;
        if (o->frameSpeed != 0 && o->frameCount > 0)
            o->frame = std::fmod(o->frame + o->frameSpeed, static_cast<double>(o->frameCount));
    }

    n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Object& a = *objects_[i];
        if (a.dead_ || !a.wantsTouch()) continue;
        for (std::size_t j = 0; j < n && !a.dead_; ++j) {
            Object& b = *objects_[j];
            if (i != j && !b.dead_ && a.overlaps(b)) dispatch(a, [&](Object& o) { o.onTouch(b); });
        }
    }

    if (canvas) {
        std::vector<Object*> order;
        order.reserve(objects_.size());
        for (auto& o : objects_)
            if (!o->dead_) order.push_back(o.get());
        std::stable_sort(order.begin(), order.end(),
                         [](const Object* a, const Object* b) { return a->depth < b->depth; });
        for (Object* o : order) dispatch(*o, [&](Object& t) { t.onDraw(*canvas); });
    }
    compact();
}

void Scene::compact() {
    if (!anyDead_) return;
    anyDead_ = false;
    for (auto& [type, list] : byType_) std::erase_if(list, [](Object* o) { return o->dead_; });
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->dead_; });
}

std::optional<std::uint64_t> Scene::idleUntil() const {
    if (pointer_.down || changing()) return std::nullopt;
    for (const auto& o : objects_)
        if (!o->dead_ && (o->hspeed != 0 || o->vspeed != 0)) return std::nullopt;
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
    for (auto& o : objects_) {
        if (!o->dead_ && o->frameSpeed != 0 && o->frameCount > 0)
            o->frame =
                std::fmod(o->frame + o->frameSpeed * skipped, static_cast<double>(o->frameCount));
    }
}

}  // namespace platform
