#pragma once
#include "controls/control.h"

namespace controls {

// The CREDIT box as a button: switches the balance shown between credits and dollars.
class OpenButtonLong final : public Control {
public:
    explicit OpenButtonLong(core::World& world) : Control(world) {}
    const char* name() const override { return "OpenButtonLong"; }
    void onCreate() override;
    void onPressed() override;
};

}  // namespace controls
