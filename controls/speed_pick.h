#pragma once
#include "controls/control.h"

namespace controls {

// Steps the draw speed 1, 2, 3, 1 and saves it at once; one look per setting.
class SpeedPick final : public Control {
public:
    static constexpr bool kStepChoosesLookOnly = true;
    explicit SpeedPick(core::World& world) : Control(world) {}
    const char* name() const override { return "SpeedPick"; }
    void onCreate() override;
    void onStep() override;
    void onPressed() override;
};

}  // namespace controls
