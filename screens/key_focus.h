#pragma once
#include "fx/effect.h"

namespace screens {

// The keyboard's place on the board: the spot Enter presses. Made by the first arrow or
// Enter on the game screen, it shows a ring round its spot from then on; it only draws, and
// ends with the screen.
class FxKeyFocus final : public fx::Effect {
public:
    explicit FxKeyFocus(core::World& world) : Effect(world) {}
    const char* name() const override { return "FxKeyFocus"; }
    int number() const override { return spot_; }
    void onCreate() override;
    void onDraw(platform::Canvas& canvas) override;
    std::uint64_t nextChange(std::uint64_t) const override { return fx::kNever; }

    int spot() const { return spot_; }
    // Moves by whole columns and rows, stopping at the board's edges.
    void move(int columns, int rows);
    // Stands on spot `spot` (1 to 80; another number is ignored).
    void moveTo(int spot) {
        if (spot >= 1 && spot <= core::kSpots) spot_ = spot;
    }

private:
    int spot_ = 1;
};

}  // namespace screens
