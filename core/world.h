#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "core/history.h"
#include "core/sounds.h"
#include "platform/ad_service.h"
#include "platform/device.h"
#include "platform/random_source.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/sound.h"
#include "platform/text_files.h"

namespace platform {
class FolderWriteGroup;
}

namespace core {

// What the additions to the game (extras/: autoplay, turbo, the settings, the session, the hot
// and cold numbers) keep beside the record; defined there, and never read by a rule.
struct Additions;

struct Config {
    std::string bannerUnit;
    std::string interstitialUnit;
    std::optional<std::uint64_t> seed;  // none: seeded from the clock
    bool cosmetic = true;  // the cosmetic layer (fx/); a run that never draws goes without it
    // false: nothing is ever drawn nor dumped (keno-sim), so the controls' looks are never
    // chosen (platform::Scene::leaveLooksOut)
    bool looks = true;
};

// Everything the logic works on: the record, the current screen and the services.
struct World {
    World(platform::Sound& sound, platform::SettingsStore& store, platform::RandomSource& random,
          platform::AdService& ads, platform::Device& device, Config config = {})
        : sound(sound),
          store(store),
          random(random),
          ads(ads),
          device(device),
          config(std::move(config)) {
        if (!this->config.looks) scene.leaveLooksOut();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameState s;
    platform::Scene scene;
    platform::Sound& sound;
    platform::SettingsStore& store;
    platform::RandomSource& random;
    platform::AdService& ads;
    platform::Device& device;
    Config config;
    bool applicationStarted = false;
    std::uint64_t seedUsed = 0;  // the seed the random source was given at start

    // The recall of the last games, beside the record and never read by a rule; kept in a
    // file when the program gives it a place (core/history_recorder.h).
    GameHistory history;
    platform::TextFiles* historyFiles = nullptr;
    bool historyWritable = true;  // false when a damaged file could not be set aside
    // Where the save file and the files beside it are written together at a settling (see
    // core::recallFollows); none: each is written at once.
    platform::FolderWriteGroup* writes = nullptr;

    // The additions' state and hooks, set by the program that installs them (extras/install.h);
    // a world without them is the game as it was.
    Additions* additions = nullptr;
    // The player asked for less motion (the settings, or the device's own wish): the cosmetic
    // layer leaves out what only moves. A view preference, never read by a rule.
    bool reducedMotion = false;
    // The rest of the cosmetic layer's idle motion after a minute without a touch or key
    // (fx/rest.h), which the programs ask for; a world without it moves as it always has. A
    // headless run counts the minute in frames; the window and the page keep it by the wall
    // clock, setting the frame the rest began and clearing it at a touch.
    struct IdleRest {
        enum class Clock { None, Frames, Wall } clock = Clock::None;
        std::optional<std::uint64_t> since;  // by the wall clock: the rest's first frame
    } rest;
    // Called after each screen is built, to add the additions' objects to it after the game's.
    std::function<void(World&)> extendScreen;
    // Offered each key before the screens; true when an addition took it.
    std::function<bool(platform::Key)> additionKey;
    // Called when a game or a free play is settled, its twenty balls still in the record.
    std::function<void(World&)> ballsSettled;

    // The owners of timed steps that other objects schedule; set by the owners themselves.
    platform::Object* startRoll = nullptr;
    platform::Object* controllerGame = nullptr;

    // Every sound but the sound button's own click plays only while sound is on.
    void play(SoundId id) {
        if (s.musicOn()) sound.play(static_cast<int>(id));
    }
    void schedule(platform::Object* owner, int step, int frames) {
        if (owner && owner->alive()) owner->schedule(step, frames);
    }
    void changeScreen(std::string name, std::function<void()> build) {
        startRoll = nullptr;
        controllerGame = nullptr;
        scene.changeScreen(std::move(name), [this, build = std::move(build)] {
            build();
            if (extendScreen) extendScreen(*this);
        });
    }
};

}  // namespace core
