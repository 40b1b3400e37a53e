#pragma once
#include "controls/control.h"

namespace controls {

// Un-marks every spot, also the hits and drawn spots a finished game left.
class Erase final : public Control {
public:
    static constexpr bool kStepChoosesLookOnly = true;
    explicit Erase(core::World& world) : Control(world) {}
    const char* name() const override { return "Erase"; }
    void onCreate() override;
    void onStep() override;
    void onPressed() override;
};

}  // namespace controls
