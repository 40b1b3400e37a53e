#pragma once
#include <cstdint>
#include <type_traits>

#include "platform/canvas.h"
#include "platform/type_id.h"

namespace platform {

class Scene;
class Object;

// A speed of an object (hspeed, vspeed, frameSpeed). It reads and is written as a plain
// double; a write that sets it going tells the object's scene, which so keeps the objects in
// motion in a list of their own instead of looking at every object each frame.
class Speed {
public:
    explicit Speed(Object& owner) : owner_(&owner) {}
    Speed(const Speed&) = delete;
    Speed& operator=(const Speed& other) { return *this = other.value_; }
    Speed& operator=(double value);
    Speed& operator+=(double d) { return *this = value_ + d; }
    Speed& operator-=(double d) { return *this = value_ - d; }
    operator double() const { return value_; }

private:
    Object* owner_;
    double value_ = 0;
};

// The depth of an object. It reads and is written as a plain int; a change tells the object's
// scene, which so keeps its drawing order sorted instead of sorting it every frame.
class Depth {
public:
    explicit Depth(Object& owner) : owner_(&owner) {}
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth& other) { return *this = other.value_; }
    Depth& operator=(int value);
    operator int() const { return value_; }

private:
    Object* owner_;
    int value_ = 0;
};

// One object of a screen. Its events are called by the Scene in the frame order
// (input, timers, step, motion, touch, draw); overriding one is how an object behaves.
class Object {
public:
    virtual ~Object() = default;
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const char* name() const = 0;
    // The number of an object that is one of a numbered kind (spot 1 to 80, 25 cents...).
    virtual int number() const { return 0; }

    virtual void onCreate() {}
    virtual void onStep() {}
    virtual void onDraw(Canvas& canvas);
    virtual void onPressed() {}
    virtual void onHeld() {}
    virtual void onReleased() {}
    virtual void onTimer(int /*step*/) {}
    virtual void onTouch(Object& /*other*/) {}
    // Back, while this object holds the scene's capture.
    virtual void onBack() {}
    // Only objects that answer true take part in the touch tests.
    virtual bool wantsTouch() const { return false; }
    // A cosmetic object only changes how the screen looks: idle detection does not wait for it.
    virtual bool cosmetic() const { return false; }
    // An object the rules of the game know nothing of (every cosmetic one, and those that only
    // show what the game holds and take no part in it): the golden replays leave it out, so it
    // can come, go and change without touching the stored replays.
    virtual bool outsideTheRules() const { return cosmetic(); }

    // One-shot timers counted in frames. Scheduling a pending step again replaces it;
    // a delay of one frame fires on the next frame.
    void schedule(int step, int frames);
    void cancel(int step);
    bool pending(int step) const;
    void destroy();
    bool alive() const { return !dead_; }
    Scene& scene() const { return *scene_; }

    bool contains(double px, double py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    bool overlaps(const Object& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    int shownFrame() const;

    // What the drawing loop reads of every object comes first, in one cache line: the loop
    // visits about a hundred objects a frame.
    double x = 0, y = 0, w = 0, h = 0;  // position and the box that pointer and touch test
    double frame = 0;                   // picture frame; frameSpeed advances it each frame
    int picture = -1;                   // -1: nothing drawn by default
    int frameCount = 1;
    bool visible = true;
    // Where an arranged screen shows its drawing (platform/canvas.h); the rules never read it.
    Placement placement = Placement::InPlace;

private:
    bool dead_ = false;
    bool drawsItself_ = true;  // its type has an onDraw of its own

public:
    Speed hspeed{*this}, vspeed{*this};  // motion in layout units per frame
    Speed frameSpeed{*this};
    Depth depth{*this};  // drawing order: lower depth is drawn first, then older objects

    // The id of the type it was created as (platform/type_id.h).
    int createdAs() const { return type_; }

protected:
    // For an object whose step another object does for it (each spot's frame is set by the
    // board's first spot): it leaves the step phase. Call it from onCreate.
    void leaveStepPhase();

private:
    friend class Scene;
    friend class Speed;
    friend class Depth;
    bool moving() const { return hspeed != 0 || vspeed != 0 || frameSpeed != 0; }
    void startedMoving();
    void depthChanged();

    Scene* scene_ = nullptr;
    std::uint64_t seq_ = 0;
    int type_ = -1;
    int touchesOnly_ = -1;  // the type its touch test looks at, or -1 for every object
    bool inMotionList_ = false;
};

inline Speed& Speed::operator=(double value) {
    value_ = value;
    if (value != 0) owner_->startedMoving();
    return *this;
}

inline Depth& Depth::operator=(int value) {
    if (value != value_) {
        value_ = value;
        owner_->depthChanged();
    }
    return *this;
}

// The object as a T, or null: for a final T the same as dynamic_cast, by comparing two integers
// instead of walking the type's names.
template <class T>
T* exactly(Object& o) {
    static_assert(std::is_final_v<T>, "only a final type has no kinds of its own to match");
    return o.createdAs() == typeId<T>() ? static_cast<T*>(&o) : nullptr;
}

}  // namespace platform
