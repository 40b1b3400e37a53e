#pragma once
#include "core/world.h"
#include "platform/object.h"

namespace game {

// The START button. It owns the life of a game: the draw, the settlement, the free-play
// bonus and the interstitial steps, each written next to the rule it serves.
class StartRoll final : public platform::Object {
public:
    static constexpr bool kStepChoosesLookOnly = true;
    explicit StartRoll(core::World& world) : world_(world) {}
    const char* name() const override { return "StartRoll"; }
    void onCreate() override;
    void onStep() override;
    void onPressed() override;
    void onTimer(int step) override;
    // Whether a press would be refused now (the disabled look).
    bool refused() const;

private:
    core::World& world_;
};

// The four changes that finish a game, wherever it ends.
void finishGame(core::World& world);

}  // namespace game
