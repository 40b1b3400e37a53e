#pragma once
// The real game with its additions, in a folder of its own, driven a frame at a time.
#include <optional>
#include <string>
#include <vector>

#include "app/lib/game_app.h"
#include "core/added_places.h"
#include "core/layout.h"
#include "core/steps.h"
#include "platform/headless/harness.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_sound.h"
#include "screens/panels.h"
#include "tests/support/keno_world.h"

namespace extras_testing {

struct AddedGame {
    // With `wallClock`, the session's clock is `clock` (seconds), as a live program's is.
    explicit AddedGame(const std::filesystem::path& folder, bool deviceWantsLessMotion = false,
                       bool wallClock = false)
        : game(options(folder, deviceWantsLessMotion, wallClock), sound, device),
          harness(game.world().scene) {
        game.start();
        harness.runFrame();
    }
    app::GameAppOptions options(const std::filesystem::path& folder, bool lessMotion,
                                bool wallClock) {
        app::GameAppOptions o;
        o.dataFolder = folder;
        o.seed = 3;
        o.durableSaves = false;
        o.deviceWantsLessMotion = lessMotion;
        if (wallClock) o.wallClock = [this] { return clock; };
        o.report = [this](const std::string& line) { reports.push_back(line); };
        o.traceSave = [this](const std::string& line) { saves.push_back(line); };
        return o;
    }
    core::World& world() { return game.world(); }
    void tap(const core::layout::Rect& box) { harness.tap(box.centreX(), box.centreY()); }
    screens::Panel* open() { return screens::openPanel(game.world()); }
    void toGameScreen() { tap(core::layout::kPlay); }
    // One game on a quick-picked ticket at one credit, played to its end.
    void playOneGame() {
        const core::GameState& s = world().s;
        if (s.bet == 0) tap(core::layout::kBetOne);
        if (s.numberspicked < 3) {
            tap(core::layout::kQuickPick);
            harness.runUntil([&] { return !world().scene.anyPending(core::PickNextSpot); });
        }
        tap(core::layout::kStartRoll);
        harness.runUntil([&] {
            return s.ispicking == 0 && s.bonusauto == 0 && screens::panelsAllowed(world());
        });
    }

    platform::RecordingSound sound;
    platform::HeadlessDevice device;
    std::vector<std::string> reports;
    std::vector<std::string> saves;
    double clock = 1000;
    app::GameApp game;
    platform::Harness harness;
};

}  // namespace extras_testing
