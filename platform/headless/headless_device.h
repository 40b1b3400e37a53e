#pragma once
#include "platform/device.h"

namespace platform {

// A device with a display as wide as the layout, which only counts what it is asked.
class HeadlessDevice final : public Device {
public:
    explicit HeadlessDevice(int width = 960) : width_(width) {}
    int displayWidth() override { return width_; }
    void minimise() override { ++minimised_; }
    void quit() override { quit_ = true; }
    int minimised() const { return minimised_; }
    bool quitRequested() const { return quit_; }

private:
    int width_;
    int minimised_ = 0;
    bool quit_ = false;
};

}  // namespace platform
