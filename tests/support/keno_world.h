#pragma once
// A World made of the headless test services: scripted random numbers, recorded sounds and
// drawing, the real INI file store in a fresh temporary folder (every call recorded), the
// simulated advertising service and a headless device.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/world.h"
#include "platform/headless/harness.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_canvas.h"
#include "platform/headless/recording_sound.h"
#include "platform/headless/recording_store.h"
#include "platform/headless/scripted_random.h"
#include "platform/ini_file_store.h"
#include "platform/simulated_ads.h"

namespace testing_support {

// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "keno-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

struct KenoWorld {
    KenoWorld()
        : files(folder.path(), [this](const std::string& line) { problems.push_back(line); }),
          store(&files),
          ads([this] { return world.scene.frame(); }),
          world(sound, store, random, ads, device,
                core::Config{"test-banner-unit", "test-interstitial-unit", 1}),
          harness(world.scene, &canvas) {
        sound.setClock([this] { return world.scene.frame(); });
        world.scene.setPressFilter([this] { return ads.swallowPress(); });
        harness.setBeforeFrame([this] { canvas.clear(); });
    }

    core::GameState& s() { return world.s; }
    std::vector<int> sounds() const { return sound.sounds(); }
    // Reads a key of the save file as another program would, through a fresh store.
    double stored(const std::string& section, const std::string& key, double fallback = -12345) {
        platform::IniFileStore reader(folder.path(), [](const std::string&) {});
        reader.open("savedata.ini");
        return reader.read(section, key, fallback);
    }

    TempFolder folder;
    std::vector<std::string> problems;
    platform::IniFileStore files;
    platform::RecordingStore store;
    platform::ScriptedRandom random;
    platform::RecordingSound sound;
    platform::HeadlessDevice device;
    platform::SimulatedAds ads;
    core::World world;
    platform::RecordingCanvas canvas;
    platform::Harness harness;
};

inline int id(core::SoundId s) {
    return static_cast<int>(s);
}

}  // namespace testing_support
