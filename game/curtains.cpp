/*
 * Slides a pair of doors over the screen, holds them shut and then starts the next step of the
 * free-play bonus. The doors move by their own speed until they touch; the left one then stops
 * both and starts the hold, and its timer removes the pair and schedules what follows for that
 * kind of curtain. The total on the win curtain is a separate object, created as the doors meet
 * and destroyed as they lift.
 */
#include "game/curtains.h"

#include "ads/banner.h"
#include "core/layout.h"
#include "core/number_text.h"
#include "core/palette.h"
#include "core/pictures.h"
#include "core/steps.h"
#include "platform/frames.h"

namespace game {
namespace {

constexpr double kDoorSpeed = 8;
const int kHoldFrames = platform::secondsToFrames(5);
// Each door has 480 to travel, so at equal speeds they arrive together: -480 + 60 x 8 = 0 and 960
// - 60 x 8 = 480.
constexpr double kLeftStartX = -480;
constexpr double kRightStartX = 960;
constexpr double kRightRestX = 480;

struct DoorLook {
    const char* leftName;
    const char* rightName;
    core::Picture left;
    core::Picture right;
};
DoorLook look(Curtain c) {
    switch (c) {
        case Curtain::BonusStart:
            return {"BonusActivatedLeft", "BonusActivatedRight", core::Picture::BonusActivatedLeft,
                    core::Picture::BonusActivatedRight};
        case Curtain::Lose:
            return {"BonusLoseLeft", "BonusLoseRight", core::Picture::BonusLoseLeft,
                    core::Picture::BonusLoseRight};
        case Curtain::Win:
            break;
    }
    return {"BonusWinLeft", "BonusWinRight", core::Picture::BonusWinLeft,
            core::Picture::BonusWinRight};
}

class Door : public platform::Object {
public:
    Door(core::World& world, Curtain curtain) : world_(world), curtain_(curtain) {}
    Curtain curtain() const { return curtain_; }

protected:
    void setUp(core::Picture p, double speed) {
        picture = core::pictureId(p);
        w = core::layout::kDoorWidth;
        h = core::layout::kDoorHeight;
        depth = 40;
        placement = platform::Placement::OverAll;
        hspeed = speed;
    }
    core::World& world_;
    Curtain curtain_;
};

// A right door only slides; the left door carries the behaviour of the pair.
class RightDoor final : public Door {
public:
    using Door::Door;
    const char* name() const override { return look(curtain_).rightName; }
    void onCreate() override { setUp(look(curtain_).right, -kDoorSpeed); }
};

class LeftDoor final : public Door {
public:
    using Door::Door;
    const char* name() const override { return look(curtain_).leftName; }
    bool wantsTouch() const override { return true; }
    using TouchesOnly = RightDoor;  // the door it meets

    void onCreate() override {
        setUp(look(curtain_).left, kDoorSpeed);
        if (world_.s.noshowads == 1) ads::moveBannerAway(world_);
    }

    void onTouch(platform::Object& other) override {
        auto* right = platform::exactly<RightDoor>(other);
        // A right door of another kind of curtain does not stop this one.
        if (!right || right->curtain() != curtain_) return;
        // Meeting: both stop and snap to their resting places, where they no longer overlap.
        hspeed = 0;
        right->hspeed = 0;
        // curtainClosed compares with these exact values. Doors left overlapping could also touch
        // again, which would start the hold anew and, on a win, create a second total.
        x = 0;
        y = 0;
        right->x = kRightRestX;
        right->y = 0;
        if (curtain_ == Curtain::Win) {
            world_.scene.create<ControllerCredits>(0, 0, world_);
            world_.s.bigbonus = 1;
        }
        schedule(core::LiftCurtain, kHoldFrames);
        world_.play(core::SoundId::DoorClose);
    }

    void onTimer(int step) override {
        if (step != core::LiftCurtain) return;
        // After the opening curtain z can still hold the triggering game's balls, which pickBalls
        // would take for repeats in the first free play.
        world_.s.z = {};
        // The code below still reads curtain_ and world_, so the door object has to outlive this
        // call.
        destroy();
        world_.scene.each<RightDoor>([](RightDoor& d) { d.destroy(); });
        switch (curtain_) {
            case Curtain::BonusStart:
                world_.schedule(world_.controllerGame, core::PlaceBanner, 1);
                world_.scene.create<BonusText>(0, 0);
                world_.schedule(world_.startRoll, core::BeginBonus, 1);
                break;
            case Curtain::Lose:
                // Puts the banner back as the other two curtains do.
                world_.schedule(world_.controllerGame, core::PlaceBanner, 1);
                world_.schedule(world_.startRoll, core::FinishBonus, 1);
                break;
            case Curtain::Win:
                // The total goes now because FinishBonus, a frame later, zeroes the bonuspaid it
                // prints.
                world_.scene.destroyAll<ControllerCredits>();
                world_.schedule(world_.controllerGame, core::PlaceBanner, 1);
                world_.s.bigbonus = 0;
                world_.schedule(world_.startRoll, core::FinishBonus, 1);
                break;
        }
    }
};

}  // namespace

void createCurtain(core::World& world, Curtain curtain) {
    world.scene.create<LeftDoor>(kLeftStartX, 0, world, curtain);
    world.scene.create<RightDoor>(kRightStartX, 0, world, curtain);
}

// The left door stands for the pair, as both are created together and removed in the same timer
// step.
bool curtainUp(const core::World& world) {
    return world.scene.exists<LeftDoor>();
}

bool curtainClosed(const core::World& world) {
    bool closed = false;
    world.scene.each<LeftDoor>([&](const LeftDoor& door) {
        // Both tests are needed: a door sliding in from -480 by 8 can be at x 0 while it is still
        // moving, before the touch stops it.
        if (door.x == 0 && door.hspeed == 0) closed = true;
    });
    return closed;
}

void BonusText::onCreate() {
    picture = core::pictureId(core::Picture::BonusText);
    frameCount = core::kBonusTextFrames;
    frameSpeed = 0.6;
    const auto& box = core::layout::kBonusText;
    w = box.w;
    h = box.h;
    // Higher depths draw on top: 35 puts the title over the win display at 32 and behind the doors
    // at 40, while the total at 50 shows on the doors.
    depth = 35;
}

void ControllerCredits::onDraw(platform::Canvas& canvas) {
    if (world_.s.bigbonus != 1) return;
    canvas.text(core::numberText(world_.s.bonuspaid), core::layout::kBonusTotalCentreX,
                core::layout::kBonusTotalTop, core::palette::kLightGreen, platform::Align::Center,
                platform::FontSize::Huge);
}

}  // namespace game
