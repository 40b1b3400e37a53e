#pragma once
#include <cstdint>
#include <functional>

#include "platform/scene.h"

namespace platform {

// Drives a Scene frame by frame as a player would. Each input call queues its event for the
// next frame and runs that frame; a canvas, when given, receives every frame's drawing.
class Harness {
public:
    explicit Harness(Scene& scene, Canvas* canvas = nullptr) : scene_(scene), canvas_(canvas) {}

    void press(double x, double y) { send(InputEvent::Kind::Press, x, y); }
    void move(double x, double y) { send(InputEvent::Kind::Move, x, y); }
    void release() { send(InputEvent::Kind::Release, scene_.pointer().x, scene_.pointer().y); }
    void back() { send(InputEvent::Kind::Back, 0, 0); }
    // Press and release one frame later.
    void tap(double x, double y) {
        press(x, y);
        release();
    }
    // Keeps the pointer where it is for `frames` frames.
    void hold(int frames) { runFrames(frames); }
    // Moves the held pointer to (x, y) in `frames` even steps, one frame each.
    void drag(double x, double y, int frames);

    void runFrames(int frames);
    void runFrame();
    // Runs until `done` holds after a frame, at most `limit` frames; true when it held.
    bool runUntil(const std::function<bool()>& done, int limit = 100000);

    Scene& scene() { return scene_; }
    std::uint64_t frame() const { return scene_.frame(); }
    void setBeforeFrame(std::function<void()> f) { beforeFrame_ = std::move(f); }
    void setAfterFrame(std::function<void()> f) { afterFrame_ = std::move(f); }

private:
    void send(InputEvent::Kind kind, double x, double y);
    Scene& scene_;
    Canvas* canvas_;
    std::function<void()> beforeFrame_;
    std::function<void()> afterFrame_;
};

}  // namespace platform
