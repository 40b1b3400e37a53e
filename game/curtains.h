#pragma once
#include "core/world.h"
#include "platform/object.h"

// The three curtains of the free-play bonus: pairs of doors that slide in, meet, hold for
// five seconds and lift, handing over to the next step of the bonus.

namespace game {

enum class Curtain { BonusStart, Lose, Win };

// Creates the left door at (-480, 0) and then the right door at (960, 0). The creator plays
// DoorCreak itself.
void createCurtain(core::World& world, Curtain curtain);
bool curtainUp(const core::World& world);
// A curtain's doors have met and hold closed: a left door standing still at the left edge.
bool curtainClosed(const core::World& world);

// The animated free-play title, up for exactly the twelve free plays.
class BonusText final : public platform::Object {
public:
    const char* name() const override { return "BonusText"; }
    void onCreate() override;
};

// The bonus total over the closed win curtain.
class ControllerCredits final : public platform::Object {
public:
    explicit ControllerCredits(core::World& world) : world_(world) {}
    const char* name() const override { return "ControllerCredits"; }
    void onCreate() override {
        depth = 50;
        placement = platform::Placement::OverAll;
    }
    void onDraw(platform::Canvas& canvas) override;

private:
    core::World& world_;
};

}  // namespace game
