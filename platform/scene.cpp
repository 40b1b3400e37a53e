/*
 * Runs a screen's objects frame by frame: input, due timers, steps, motion, touch tests, drawing,
 * then removal of the dead. One list owns the objects; others point to them by type, by the events
 * they handle and by drawing order, so a phase need not look at every object. Ending an object
 * only marks it dead, and compact() frees it at the end of the frame, so pointers and indexes used
 * during the frame stay valid. While depth_ is above zero, a screen change waits in nextScreen_.
 */
#include "platform/scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace platform {

void Scene::adopt(std::unique_ptr<Object> object, int type, Listing listing, double x, double y) {
    Object& o = *object;
    o.scene_ = this;
    o.seq_ = nextSeq_++;
    o.type_ = type;
    o.drawsItself_ = listing.draws;
    o.touchesOnly_ = listing.touchesOnly;
    o.x = x;
    o.y = y;
    // The type's id is its index in byType_: id 7 needs at least 8 lists. Growing moves the lists,
    // so a reference to one must not be kept across a creation.
    if (static_cast<std::size_t>(type) >= byType_.size()) byType_.resize(type + 1);
    byType_[type].push_back(&o);
    if (listing.steps && !(listing.lookOnlyStep && looksLeftOut_)) steppers_.push_back(&o);
    if (listing.touches) touchers_.push_back(&o);
    if (listing.presses) pressers_.push_back(&o);
    if (listing.holds) holders_.push_back(&o);
    if (listing.releases) releasers_.push_back(&o);
    placeInDrawOrder(o);
    // A speed set in the object's constructor found no scene to tell, so such an object enters the
    // motion list here.
    if (o.moving()) listMoving(o);
    objects_.push_back(std::move(object));
}

// The order of a stable sort by depth: depth, then creation.
bool Scene::drawnBefore(const Object* a, const Object* b) {
    // No two objects of a scene share a seq_, so there are no ties and the unstable std::sort in
    // draw() has only one possible result.
    return a->depth != b->depth ? a->depth < b->depth : a->seq_ < b->seq_;
}

void Scene::placeInDrawOrder(Object& o) {
    // Inserting while draw() walks the list would shift objects under its index, and a binary
    // search needs a sorted list. In both cases the object goes to the end and the next draw()
    // sorts.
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

// An object must not be in the list already, or it would move twice a frame; startedMoving()
// checks this, and adopt() passes only new objects.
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
    touch_.ended(o);
    o.dead_ = true;
    anyDead_ = true;
    if (std::find(endedTypes_.begin(), endedTypes_.end(), o.type_) == endedTypes_.end())
        endedTypes_.push_back(o.type_);
    // The timers go at once, not in compact(): fireTimers() then no longer finds a firing of this
    // object that it had already copied, and no timer outlives its object.
    std::erase_if(timers_, [&](const Timer& t) { return t.object == &o; });
}

// Ends every object, then builds the next screen at once if depth_ is zero. Otherwise the builder
// waits, and a further change before it runs replaces it. The dead stay in the lists beside the
// new objects until compact().
void Scene::changeScreen(std::string name, std::function<void()> build) {
    for (auto& o : objects_) {
        if (!o->dead_) anyDead_ = true;
        o->dead_ = true;
    }
    allEnded_ = true;
    timers_.clear();
    touch_.screenEnded();
    nextScreenName_ = std::move(name);
    nextScreen_ = std::move(build);
    if (depth_ == 0) applyScreenChange();
}

void Scene::applyScreenChange() {
    // Taken out and cleared before the call, so that a changeScreen() made by build() is kept as
    // the next change instead of being wiped. The raised depth_ keeps that change from running
    // inside this one.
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
    // A delay below one counts as one: on frame 10, both 0 and 1 fall due on frame 11, so a timer
    // never fires in the frame that set it.
    const std::uint64_t due = frame_ + static_cast<std::uint64_t>(std::max(frames, 1));
    for (Timer& t : timers_) {
        if (t.object == &o && t.step == step) {
            t.due = due;
            // The new generation no longer matches a copy of the old firing in due_, which
            // fireTimers() therefore skips.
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

void Scene::handleInput() {
    backPressed_ = false;
    touch_.beginFrame();
    while (!input_.empty() && input_.front().frame <= frame_) {
        // Copied and removed before it is handled, since a handler may queue events or change the
        // screen.
        const InputEvent event = input_.front();
        input_.pop_front();
        if (event.kind != InputEvent::Kind::Reminder) lastInputFrame_ = frame_;
        switch (event.kind) {
            case InputEvent::Kind::Press:
                touch_.press(event.x, event.y);
                break;
            case InputEvent::Kind::Move:
                touch_.move(event.x, event.y);
                break;
            case InputEvent::Kind::Release:
                touch_.release();
                break;
            case InputEvent::Kind::Back:
                if (!touch_.backToCapture()) backPressed_ = true;
                break;
            case InputEvent::Kind::Key:
                ++handlersRun_;
                if (keyHandler_) {
                    // A copy: the handler may change screens, and with them the handler.
                    const KeyHandler handler = keyHandler_;
                    handler(event.key);
                }
                break;
            case InputEvent::Kind::Reminder:
                ++handlersRun_;
                if (reminderHandler_) {
                    const std::function<void()> handler = reminderHandler_;
                    handler();
                }
                break;
        }
    }
    touch_.endFrame();
}

// Fires what is due by this frame. Each timer is removed before its handler runs, so the handler
// can schedule the same step anew without the fresh timer being erased.
void Scene::fireTimers() {
    std::size_t due = 0;
    std::size_t firstDue = 0;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].due > frame_) continue;
        if (due++ == 0) firstDue = i;
    }
    if (due == 0) return;
    if (due == 1) {
        // Nothing fires before it, so nothing can have replaced or cancelled it.
        const Timer t = timers_[firstDue];
        timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(firstDue));
        dispatch(*t.object, [&](Object& o) { o.onTimer(t.step); });
        return;
    }
    due_.clear();
    for (const Timer& t : timers_)
        if (t.due <= frame_) due_.push_back(t);
    // Earlier due frames come first, then older objects, then lower steps, so the order does not
    // depend on where replaced timers sit in timers_.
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
    // Goes by index because a creation may reallocate the list. An object created here that calls
    // leaveStepPhase() from onCreate removes an entry beyond the counted range, so the count
    // holds.
    for (std::size_t i = 0; i < steppers; ++i)
        dispatch(*steppers_[i], [](Object& o) { o.onStep(); });
    move();
    touch();
    if (canvas) draw(*canvas);
    compact();
    if (frameObserver_) frameObserver_();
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
        // fmod keeps the sign: with 4 pictures, 3.5 + 1 becomes 0.5, but 0 - 1 stays -1, which
        // shownFrame() shows as picture 3.
        if (o->frameSpeed != 0 && o->frameCount > 0)
            o->frame = std::fmod(o->frame + o->frameSpeed, static_cast<double>(o->frameCount));
        // Those still moving slide down over those that left; kept never passes the reading
        // position, so no unvisited entry is overwritten.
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
        // Boxes are compared as they stand now, so a handler that moves an object affects the
        // tests after it. Boxes that only share an edge do not touch: x 0 with width 10 misses x
        // 10.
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
            // Numbers rise with creation, so the first new object ends the scan: if nextSeq_ was
            // 20 when the phase began, object 19 is tested and 20 is not.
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
        canvas.setPlacement(o.placement);
        // The default drawing, without the call: it can change no screen, so it needs none of
        // what dispatch does round a handler.
        if (!o.drawsItself_) {
            // Must stay the same as Object::onDraw(), which this stands in for.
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
    // changeScreen() notes no types, so after it every type's list is swept; otherwise only the
    // lists of types that destroy() noted.
    if (allEnded_) {
        for (auto& list : byType_) std::erase_if(list, dead);
    } else {
        for (int type : endedTypes_) std::erase_if(byType_[static_cast<std::size_t>(type)], dead);
    }
    endedTypes_.clear();
    allEnded_ = false;
    for (auto* list :
         {&steppers_, &touchers_, &pressers_, &holders_, &releasers_, &moving_, &drawOrder_})
        std::erase_if(*list, dead);
    // Comes last, because this frees the objects and the sweeps above still read dead_ through
    // their pointers.
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->dead_; });
}

std::optional<std::uint64_t> Scene::idleUntil() const {
    const std::uint64_t last = lastIdleFrame();
    if (last == 0) return std::nullopt;
    return last;
}

// Gives the last frame that can be skipped, or 0 for none. On frame 100 with the next timer due at
// 105 it gives 104, so the following runFrame() is 105 and fires it; a timer due at 101 gives 0.
// Picture animation alone does not prevent idling, since skipTo() catches it up.
std::uint64_t Scene::lastIdleFrame() const {
    if (touch_.touching() || changing()) return 0;
    for (const Object* o : moving_)
        if (!o->dead_ && (o->hspeed != 0 || o->vspeed != 0) && !o->cosmetic()) return 0;
    std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
    if (!input_.empty()) next = std::min(next, input_.front().frame);
    for (const Timer& t : timers_) next = std::min(next, t.due);
    if (next <= frame_ + 1) return 0;
    return next - 1;
}

// Jumps ahead without calling a handler, so toFrame should not pass idleUntil(): timers and events
// skipped over would be handled late, in the next runFrame(). Pictures advance in one sum: frame 1
// at speed 0.5 over 10 frames reaches 6, which is 2 of 4 pictures.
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
