#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "access/assistance.h"
#include "app/lib/game_world.h"
#include "app/lib/player_device.h"
#include "app/lib/player_sound.h"
#include "app/lib/save_notice.h"
#include "app/lib/traced_text_files.h"
#include "core/world.h"
#include "extras/additions.h"
#include "platform/folder_text_files.h"
#include "platform/folder_write_group.h"
#include "platform/ini_file_store.h"

namespace app {

struct GameAppOptions {
    std::filesystem::path dataFolder;
    std::optional<std::uint64_t> seed;
    bool durableSaves = true;
    // Called with one line as each save begins and one after it reached the disk, each
    // with what the file then holds (for --trace-saves).
    std::function<void(const std::string&)> traceSave;
    // Called with one line as each replacement of the recall's file begins and one after it
    // is complete (see TracedTextFiles; for --trace-saves).
    std::function<void(const std::string&)> traceRecall;
    // Called after each file of the game's own beside the save file (the recall) was
    // replaced, with its name (the browser copies the folder to its storage then).
    std::function<void(const std::string&)> fileWritten;
    // Where problems with the save file are said, one line each; none: on standard error.
    std::function<void(const std::string&)> report;
    // Seconds of wall time, for the session's clock; none: the game's frames are its clock
    // (headless and replayed runs, which must be exact).
    std::function<double()> wallClock;
    // The idle motion rests after a minute without a touch or key (fx/rest.h), a minute of the
    // wall clock when there is one (the window's loop keeps it), else of frames.
    bool idleRest = false;
    // The device asks for less motion (the browser's prefers-reduced-motion): the setting's
    // default when no settings are kept yet.
    bool deviceWantsLessMotion = false;
};

// The real game: the record, the file store in the data folder, the seeded random source and
// the simulated advertising service, wired to the sound and device of the program around it.
class GameApp {
public:
    GameApp(GameAppOptions options, platform::Sound& sound, platform::Device& device);
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The application start (with the game recall read from its file) and the lobby.
    void start();
    // Whatever a step left waiting to be written together goes to disk as the frame ends.
    void runFrame(platform::Canvas* canvas) {
        world_.scene.runFrame(canvas);
        writes_.end();
    }

    core::World& world() { return world_; }
    platform::SimulatedAds& ads() { return game_.ads; }
    platform::IniFileStore& store() { return store_; }
    // The announcer and the key focus's order (access/).
    accessibility::Assistance& assistance() { return assistance_; }
    // Why the game is not wholly saved now, for the window's notice.
    SaveNotice saveNotice() const { return app::saveNotice(store_, files_); }
    // Whether the live program should show the session's reminder now (see extras/reminder.h):
    // it then queues a Reminder event for the next frame.
    bool reminderDue();

private:
    void reportOddStoredValues();

    GameAppOptions options_;
    platform::IniFileStore store_;
    platform::FolderTextFiles files_;  // the game recall's file beside the save file
    // The hot and cold numbers' file, in the same folder under the same lock; its own, so that
    // a failure of one file is said once whatever the other does.
    platform::FolderTextFiles hotColdFiles_;
    std::optional<TracedTextFiles> tracedFiles_;
    // After the stores: it goes first, making what waits while they still listen.
    platform::FolderWriteGroup writes_;
    core::Additions additions_;
    PlayerSound sound_;    // the program's sound, as the player's settings have it
    PlayerDevice device_;  // the program's device, likewise
    GameWorld game_;
    core::World& world_ = game_.world;
    accessibility::Assistance assistance_;
};

}  // namespace app
