#pragma once
// The real game (GameApp: the file store, the seeded random source, the simulated ads, the
// lobby first) in a data folder of this process, driven frame by frame with every rule of the
// record checked after each frame. A broken rule aborts, so that libFuzzer keeps the input.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/lib/game_app.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/null_services.h"
#include "platform/headless/recording_sound.h"
#include "tests/support/record_rules.h"

namespace fuzz {

// One folder for the whole fuzzing process, emptied before each input.
inline const std::filesystem::path& dataFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "keno-fuzz-XXXXXX").string();
        std::filesystem::path made = ::mkdtemp(pattern.data());
        static const std::filesystem::path removed = made;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removed, ec);
        });
        return made;
    }();
    return folder;
}
inline void emptyDataFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

class Game {
public:
    explicit Game(std::uint64_t seed = 1) : app_(options(seed), sound_, device_) {
        app_.start();
        rules_.emplace(app_.world());
    }

    core::World& world() { return app_.world(); }
    void queue(const platform::InputEvent& event) { app_.world().scene.queue(event); }

    // Runs frames until `last`, checking the rules after each. Frames in which nothing can
    // happen (no input due, no timer, nothing moving, no pointer held) are jumped over, as
    // the runtime allows: they cannot change the record, and the fuzzer gets many more inputs
    // through. The soak runs every frame.
    void runUntil(std::uint64_t last) {
        platform::Scene& scene = world().scene;
        while (scene.frame() < last) {
            if (const auto idle = scene.idleUntil(); idle && *idle > scene.frame())
                scene.skipTo(std::min(*idle, last));
            if (scene.frame() >= last) break;
            app_.runFrame(&canvas_);
            const std::string why = rules_->broken(world());
            if (!why.empty()) {
                std::fprintf(stderr, "broken after frame %llu on %s: %s\n",
                             static_cast<unsigned long long>(world().scene.frame()),
                             world().scene.screenName().c_str(), why.c_str());
                std::abort();
            }
        }
    }

private:
    static app::GameAppOptions options(std::uint64_t seed) {
        app::GameAppOptions o;
        o.dataFolder = dataFolder();
        o.seed = seed;
        o.durableSaves = false;  // the logic, not the disk
        o.report = [](const std::string&) {};
        return o;
    }
    platform::RecordingSound sound_;
    platform::HeadlessDevice device_;
    app::GameApp app_;
    platform::NullCanvas canvas_;
    std::optional<robust::RecordRules> rules_;
};

}  // namespace fuzz
