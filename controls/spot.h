#pragma once
#include <array>
#include <memory>

#include "controls/control.h"

namespace controls {

// Spot K of the board (Normal1 to Normal80): shows the state of n[K] and toggles it under a
// held pointer, once per touch. Spot 1 sets the shown state of every spot in its step.
class Normal final : public Control {
public:
    static constexpr bool kStepChoosesLookOnly = true;
    Normal(core::World& world, int k) : Control(world), k_(k) {}
    const char* name() const override { return "Normal"; }
    int number() const override { return k_; }
    void onCreate() override;
    void onStep() override;
    void onHeld() override;

private:
    int k_;
    // Spot 1's copy of the states it last showed (bit for bit): a frame sets the frames of the
    // spots whose state changed, and no other. Nothing else writes a spot's frame, and the
    // spots are made with the board and end with it.
    std::unique_ptr<std::array<double, core::kSpots + 1>> shown_;
};

// Ends a touch for the board: every swipe latch back to 0.
void clearSwipeLatches(core::GameState& s);

}  // namespace controls
