#pragma once
#include "core/world.h"
#include "platform/object.h"

// The interstitial cadence after losing games, and the overlay with the session summary.

namespace ads {

// The ad overlay; several buttons refuse presses while it exists.
class AdTransparent final : public platform::Object {
public:
    explicit AdTransparent(core::World& world) : world_(world) {}
    const char* name() const override { return "AdTransparent"; }
    void onCreate() override;
    void onDraw(platform::Canvas& canvas) override;

private:
    core::World& world_;
};

class AdContinue final : public platform::Object {
public:
    explicit AdContinue(core::World& world) : world_(world) {}
    const char* name() const override { return "AdContinue"; }
    void onCreate() override;
    void onPressed() override;

private:
    core::World& world_;
};

class AdSpinner final : public platform::Object {
public:
    const char* name() const override { return "AdSpinner"; }
    void onCreate() override;
    void onDraw(platform::Canvas& canvas) override;
};

inline bool overlayUp(const core::World& world) {
    return world.scene.exists<AdTransparent>();
}

// The timed steps of StartRoll that this file serves.
void countAdGame(core::World& world, platform::Object& owner);
void openAdOverlay(core::World& world);
void runInterstitial(core::World& world, platform::Object& owner);
void closeAdOverlay(core::World& world);

}  // namespace ads
