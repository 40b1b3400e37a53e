#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class Object;
class Scene;

// The single pointer (mouse or one finger) as the logic sees it.
struct Pointer {
    bool down = false;
    double x = 0;
    double y = 0;
};

// Where a scene's touches go: the press to every object under the pointer, the hold once a
// frame to every object the pointer is over or crosses, the release to every object; the press
// filter that can take a whole touch, and the capture that takes every touch and Back for one
// object. The scene feeds it the input phase's events in their order.
class TouchRouting {
public:
    explicit TouchRouting(Scene& scene) : scene_(scene) {}
    TouchRouting(const TouchRouting&) = delete;
    TouchRouting& operator=(const TouchRouting&) = delete;

    void setPressFilter(std::function<bool()> filter) { pressFilter_ = std::move(filter); }
    // The pointer as the screen's objects see it: a touch that belongs to the capture (or
    // to nobody, see setCapture) is not down for them.
    Pointer pointer() const {
        return capturedTouch_ ? Pointer{false, pointer_.x, pointer_.y} : pointer_;
    }
    void setCapture(Object* o);
    Object* capture() const { return capture_; }
    // The capture ends with its object and with the screen.
    void ended(const Object& o) {
        if (capture_ == &o) capture_ = nullptr;
    }
    void screenEnded() { capture_ = nullptr; }
    // A touch is under way (the pointer is down, or a key's tap has not been let go).
    bool touching() const { return pointer_.down || keyTouch_; }

    // The input phase: its start, each event, and its end.
    void beginFrame();
    void press(double x, double y);
    void move(double x, double y);
    void release();
    // Back goes to the capture; false when there is none, and Back is the screen's.
    bool backToCapture();
    void endFrame();
    // A press made by a key: let go at the next frame's start.
    void pressAt(double x, double y);

private:
    void startTouch(double x, double y);
    void endTouch();
    void releaseTouch();
    void dispatchPress();
    void dispatchHeld();
    // Holds every object that the pointer's straight path from (fromX, fromY) to where it is
    // now enters, in the order entered: a fast swipe skips nothing between two samples.
    void dispatchHeldAlong(double fromX, double fromY);
    void dispatchRelease();

    Scene& scene_;
    Pointer pointer_;
    std::vector<Object*> heldThisFrame_;
    std::function<bool()> pressFilter_;
    bool keyTouch_ = false;    // the touch in progress was made by a key
    bool swallowing_ = false;  // the current touch was taken by the press filter
    Object* capture_ = nullptr;
    bool capturedTouch_ = false;  // the current touch belongs to the capture (or to nobody)
    // The last scan of holds in this touch and frame that called no handler, and where the
    // pointer was: until a handler runs or the pointer moves, scanning again holds nothing.
    struct QuietScan {
        bool valid = false;
        std::uint64_t handlersRun = 0;
        double x = 0;
        double y = 0;
    };
    QuietScan quietScan_;
};

}  // namespace platform
