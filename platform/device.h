#pragma once

namespace platform {

// The device around the game. The Back key arrives as an input event, not here.
class Device {
public:
    virtual ~Device() = default;
    virtual int displayWidth() = 0;  // in pixels
    virtual void minimise() = 0;
    virtual void quit() = 0;
    // A short buzz of the device, where it can; by default none.
    virtual void vibrate(int /*milliseconds*/) {}
};

}  // namespace platform
