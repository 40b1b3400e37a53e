#pragma once
#include <cstdint>

#include "platform/canvas.h"

namespace platform {

class Scene;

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
    // Only objects that answer true take part in the touch tests.
    virtual bool wantsTouch() const { return false; }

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

    double x = 0, y = 0, w = 0, h = 0;  // position and the box that pointer and touch test
    double hspeed = 0, vspeed = 0;      // motion in layout units per frame
    int picture = -1;                   // -1: nothing drawn by default
    double frame = 0;                   // picture frame; frameSpeed advances it each frame
    double frameSpeed = 0;
    int frameCount = 1;
    int depth = 0;  // drawing order: lower depth is drawn first
    bool visible = true;

private:
    friend class Scene;
    Scene* scene_ = nullptr;
    std::uint64_t seq_ = 0;
    bool dead_ = false;
};

}  // namespace platform
