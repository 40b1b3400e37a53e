#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/touch_routing.h"
#include "platform/type_id.h"

namespace platform {

// Whether objects of type T do anything in their step or touch test: only those are listed for
// the step and the touch phases. Those that keep the default drawing are drawn by the scene
// without calling their onDraw. An override the scene cannot see (not public) counts as one.
template <class T>
constexpr bool overridesStep() {
    if constexpr (requires { &T::onStep; })
        return !std::is_same_v<decltype(&T::onStep), void (Object::*)()>;
    else
        return true;
}
template <class T>
constexpr bool overridesDraw() {
    if constexpr (requires { &T::onDraw; })
        return !std::is_same_v<decltype(&T::onDraw), void (Object::*)(Canvas&)>;
    else
        return true;
}
// The type of the only objects whose touch does anything to an object of type T (T::TouchesOnly),
// or -1 for any: the touch test of a T looks at those alone.
template <class T>
int touchesOnly() {
    if constexpr (requires { typename T::TouchesOnly; })
        return typeId<typename T::TouchesOnly>();
    else
        return -1;
}
// Whether the step of type T only chooses how its objects look, from the record and the scene
// (`static constexpr bool kStepChoosesLookOnly = true;`): a scene that is never drawn leaves it
// out.
template <class T>
constexpr bool stepChoosesLookOnly() {
    if constexpr (requires { T::kStepChoosesLookOnly; })
        return T::kStepChoosesLookOnly;
    else
        return false;
}
// Whether objects of type T hear presses, holds and releases: only those are visited when a
// touch is routed.
template <class T>
constexpr bool overridesPressed() {
    if constexpr (requires { &T::onPressed; })
        return !std::is_same_v<decltype(&T::onPressed), void (Object::*)()>;
    else
        return true;
}
template <class T>
constexpr bool overridesHeld() {
    if constexpr (requires { &T::onHeld; })
        return !std::is_same_v<decltype(&T::onHeld), void (Object::*)()>;
    else
        return true;
}
template <class T>
constexpr bool overridesReleased() {
    if constexpr (requires { &T::onReleased; })
        return !std::is_same_v<decltype(&T::onReleased), void (Object::*)()>;
    else
        return true;
}
template <class T>
constexpr bool overridesWantsTouch() {
    if constexpr (requires { &T::wantsTouch; })
        return !std::is_same_v<decltype(&T::wantsTouch), bool (Object::*)() const>;
    else
        return true;
}

// The objects of the current screen, their timers, and the frame loop that drives them.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    template <class T, class... Args>
    T& create(double x, double y, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& object = *owned;
        adopt(std::move(owned), typeId<T>(),
              Listing{overridesStep<T>(), overridesWantsTouch<T>(), overridesDraw<T>(),
                      touchesOnly<T>(), overridesPressed<T>(), overridesHeld<T>(),
                      overridesReleased<T>(), stepChoosesLookOnly<T>()},
              x, y);
        object.onCreate();
        return object;
    }

    // The first live object of exactly type T, or null.
    template <class T>
    T* find() const {
        for (Object* o : typed(typeId<T>()))
            if (o->alive()) return static_cast<T*>(o);
        return nullptr;
    }
    template <class T>
    bool exists() const {
        return find<T>() != nullptr;
    }
    template <class T, class F>
    void each(F&& f) const {
        const auto& list = typed(typeId<T>());
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->alive()) f(*static_cast<T*>(list[i]));
    }
    // Every object created as exactly T in creation order, those destroyed this frame
    // included (they leave at the frame's end): for code that indexes a fixed set of them.
    template <class T>
    const std::vector<Object*>& listed() const {
        return typed(typeId<T>());
    }
    template <class T>
    void destroyAll() {
        each<T>([](T& o) { o.destroy(); });
    }

    // Every live object in creation order (for dumps and tests).
    std::vector<const Object*> objects() const;
    // The same objects without building a list, for code that looks at them every frame.
    template <class F>
    void eachLive(F&& f) const {
        for (std::size_t i = 0; i < objects_.size(); ++i)
            if (objects_[i]->alive()) f(static_cast<const Object&>(*objects_[i]));
    }

    // Ends every object and pending timer of the screen at once, then builds the next one.
    // Called from inside an event, the change happens as soon as that handler returns.
    void changeScreen(std::string name, std::function<void()> build);
    const std::string& screenName() const { return screenName_; }

    // Input for a coming frame; an event stamped with a past frame is handled next frame.
    void queue(InputEvent event);
    bool inputPending() const { return !input_.empty(); }
    // Sees each press first; returning true keeps it from the screen (an advertisement
    // covering the screen takes the touch that closes it).
    void setPressFilter(std::function<bool()> filter) { touch_.setPressFilter(std::move(filter)); }
    // The pointer as the screen's objects see it: a touch that belongs to the capture (or
    // to nobody, see setCapture) is not down for them.
    Pointer pointer() const { return touch_.pointer(); }
    // True during the frame whose input phase handled a Back event.
    bool backPressed() const { return backPressed_; }
    // The last frame whose input phase handled a touch or a key (press, move, release, Back,
    // key); 0 before the first.
    std::uint64_t lastInputFrame() const { return lastInputFrame_; }
    // While set, every press, move, release and Back goes to this object alone (a panel over
    // the screen), so nothing under it reacts. A touch that is down when the capture is set
    // is released for the other objects there and then, and one down when it is cleared
    // reaches nobody until it is released. Ends with the object and with the screen.
    void setCapture(Object* o) { touch_.setCapture(o); }
    Object* capture() const { return touch_.capture(); }
    // Hears each Key event in the input phase, in its place among the other events.
    using KeyHandler = std::function<void(Key)>;
    void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }
    // Hears each Reminder event in the input phase, in its place among the other events.
    void setReminderHandler(std::function<void()> handler) {
        reminderHandler_ = std::move(handler);
    }
    // From the key handler: a press at (x, y) exactly as a touch going down there makes it
    // (the press filter, the press, the hold), let go at the start of the next frame's input,
    // as a quick tap is. A touch in progress ends first, as with any second press.
    void pressAt(double x, double y) { touch_.pressAt(x, y); }

    // For a scene that is never drawn nor looked at (keno-sim): the objects created from now
    // on whose step only chooses their looks are not stepped, which changes nothing else.
    void leaveLooksOut() { looksLeftOut_ = true; }

    // Runs one frame: input, timers, step, motion, touch, draw (when a canvas is given).
    void runFrame(Canvas* canvas);
    // Called at the end of every frame run, to watch what it did; it must change nothing.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }
    // The number of the frame last run (0 before the first).
    std::uint64_t frame() const { return frame_; }

    // Frames that can change nothing (no input due, nothing moving, no pointer held, no timer
    // due) may be skipped: this is the last frame before anything can happen, or nullopt when
    // the next frame must be run. Animation does not count: skipTo advances it.
    std::optional<std::uint64_t> idleUntil() const;
    // Jumps over idle frames up to `toFrame` (inclusive), as if each had run.
    void skipTo(std::uint64_t toFrame);
    // Jumps over every idle frame before the next one that must run: skipTo(*idleUntil()).
    void skipIdleFrames() { skipTo(lastIdleFrame()); }

    // Timers, called through Object.
    void schedule(Object& o, int step, int frames);
    void cancel(const Object& o, int step);
    bool pending(const Object& o, int step) const;
    // Whether any object has `step` pending (step ids that are unique to one owner).
    bool anyPending(int step) const;
    void destroy(Object& o);

private:
    friend class Object;
    friend class TouchRouting;
    struct Listing {
        bool steps;
        bool touches;
        bool draws;
        int touchesOnly;
        bool presses;
        bool holds;
        bool releases;
        bool lookOnlyStep;
    };
    struct Timer {
        Object* object;
        std::uint64_t seq;
        int step;
        std::uint64_t due;
        std::uint64_t generation;
    };

    void adopt(std::unique_ptr<Object> object, int type, Listing listing, double x, double y);
    const std::vector<Object*>& typed(int type) const {
        static const std::vector<Object*> none;
        return static_cast<std::size_t>(type) < byType_.size() ? byType_[type] : none;
    }
    void listMoving(Object& o);
    static bool drawnBefore(const Object* a, const Object* b);
    void placeInDrawOrder(Object& o);
    void depthChanged(Object& o);
    void move();
    void touch();
    void draw(Canvas& canvas);
    void applyScreenChange();
    bool changing() const { return static_cast<bool>(nextScreen_); }
    void handleInput();
    // Calls an event handler of a live object; a screen change it asks for happens as soon as
    // the outermost handler returns.
    template <class F>
    void dispatch(Object& o, F&& handler) {
        if (o.dead_) return;
        ++handlersRun_;
        ++depth_;
        handler(o);
        --depth_;
        if (changing() && depth_ == 0) applyScreenChange();
    }
    void fireTimers();
    void compact();
    // idleUntil's frame, or 0 when the next frame must run (returned in a register: the
    // simulator asks before every frame it runs).
    std::uint64_t lastIdleFrame() const;

    std::vector<std::unique_ptr<Object>> objects_;  // in creation order
    std::vector<std::vector<Object*>> byType_;      // by typeId, each in creation order
    // The objects each phase visits, so a frame does not ask every object: those that step
    // and those that touch (in creation order), those that may be moving or animating (any
    // order: each moves by itself), and all in drawing order (by depth, then creation; kept
    // sorted as objects come and change depth, except while drawing, when a change only marks
    // it to be sorted before the next frame's drawing).
    std::vector<Object*> steppers_;
    std::vector<Object*> touchers_;
    // Those whose type hears presses, holds and releases, in creation order: a touch is
    // routed to them alone.
    std::vector<Object*> pressers_;
    std::vector<Object*> holders_;
    std::vector<Object*> releasers_;
    std::vector<Object*> moving_;
    std::vector<Object*> drawOrder_;
    bool drawing_ = false;
    bool drawOrderStale_ = false;
    bool looksLeftOut_ = false;
    std::vector<Timer> timers_;
    std::vector<Timer> due_;  // the timers firing this frame
    std::deque<InputEvent> input_;
    TouchRouting touch_{*this};
    bool backPressed_ = false;
    std::uint64_t lastInputFrame_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t nextSeq_ = 1;
    std::string screenName_;
    std::string nextScreenName_;
    std::function<void()> nextScreen_;
    std::function<void()> frameObserver_;
    KeyHandler keyHandler_;
    std::function<void()> reminderHandler_;
    bool anyDead_ = false;
    int depth_ = 0;  // > 0 while an event handler runs
    // Counts the handlers called (and the key and reminder handlers): while it stands still,
    // no object was made, moved or ended.
    std::uint64_t handlersRun_ = 0;
    // The types of the objects ended since the last compaction (all of them after a screen
    // change), whose lists are the only ones to compact.
    std::vector<int> endedTypes_;
    bool allEnded_ = false;
    std::uint64_t nextGeneration_ = 1;
};

}  // namespace platform
