#pragma once
#include "extras/settings.h"
#include "platform/device.h"

namespace app {

// The program's device, with its vibration off when the player turned it off.
class PlayerDevice final : public platform::Device {
public:
    PlayerDevice(platform::Device& device, const extras::Settings& settings)
        : device_(device), settings_(settings) {}

    int displayWidth() override { return device_.displayWidth(); }
    void minimise() override { device_.minimise(); }
    void quit() override { device_.quit(); }
    void vibrate(int milliseconds) override {
        if (settings_.vibration) device_.vibrate(milliseconds);
    }

private:
    platform::Device& device_;
    const extras::Settings& settings_;
};

}  // namespace app
