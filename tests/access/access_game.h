#pragma once
// The real game with its additions and the access model, in a folder of its own, driven a
// frame at a time, every frame drawn nowhere (as the headless run draws it).
#include <cstdint>
#include <string>

#include "access/screen_description.h"
#include "app/lib/game_app.h"
#include "core/layout.h"
#include "core/steps.h"
#include "platform/headless/harness.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/null_services.h"
#include "platform/headless/recording_sound.h"
#include "screens/panels.h"
#include "tests/support/keno_world.h"

namespace access_testing {

struct AccessGame {
    explicit AccessGame(std::uint64_t seed = 3)
        : game(options(seed), sound, device), harness(game.world().scene, &canvas) {
        game.start();
        harness.runFrame();
    }
    app::GameAppOptions options(std::uint64_t seed) {
        app::GameAppOptions o;
        o.dataFolder = folder.path();
        o.seed = seed;
        o.durableSaves = false;
        return o;
    }
    core::World& world() { return game.world(); }
    core::GameState& s() { return game.world().s; }
    void tap(const core::layout::Rect& box) { harness.tap(box.centreX(), box.centreY()); }
    void key(platform::Key key) {
        world().scene.queue(
            {platform::InputEvent::Kind::Key, 0, 0, world().scene.frame() + 1, key});
        harness.runFrame();
        harness.runFrame();  // a key's press is let go at the next frame
    }
    accessibility::ScreenDescription describe(
        const arrange::Arrangement& a = arrange::Arrangement::cabinet()) {
        return accessibility::describe(world(), a);
    }
    void toGameScreen() { tap(core::layout::kPlay); }
    void quickPick() {
        tap(core::layout::kQuickPick);
        harness.runUntil([&] { return !world().scene.anyPending(core::PickNextSpot); });
    }
    // Bet one credit, quick pick, START, and play until the game and all after it are over.
    void playOneGame() {
        if (s().bet == 0) tap(core::layout::kBetOne);
        if (s().numberspicked < 3) quickPick();
        tap(core::layout::kStartRoll);
        harness.runUntil([&] {
            return s().ispicking == 0 && s().bonusauto == 0 && screens::panelsAllowed(world());
        });
    }

    testing_support::TempFolder folder;
    platform::RecordingSound sound;
    platform::HeadlessDevice device;
    platform::NullCanvas canvas;
    app::GameApp game;
    platform::Harness harness;
};

}  // namespace access_testing
