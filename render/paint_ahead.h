#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "render/picture_request.h"

namespace render {

// Paints pictures on a worker thread of its own, at `scale` output pixels a unit, while the
// caller does something else (the window opens); the first frame then only makes textures of
// them. Each is painted as the picture book would paint it, with fonts of its own, so a picture
// taken from here is the same to the byte. The font library must be started before it is made
// and stay started until it is destroyed (its worker opens and closes faces).
class PaintAhead final : public PaintedAhead {
public:
    PaintAhead(std::vector<PictureRequest> requests, float scale);
    ~PaintAhead() override;
    PaintAhead(const PaintAhead&) = delete;
    PaintAhead& operator=(const PaintAhead&) = delete;

    // Waits for the picture if it is still being painted.
    bool take(const PictureRequest& request, float scale, PaintedPicture& out) override;
    std::size_t taken() const { return taken_; }

private:
    struct Slot {
        PictureRequest request;
        PaintedPicture painted;
        bool done = false;
        bool taken = false;
    };
    void paintAll();

    float scale_;
    std::vector<Slot> slots_;
    std::size_t taken_ = 0;
    std::mutex lock_;
    std::condition_variable painted_;
    std::thread worker_;
};

}  // namespace render
