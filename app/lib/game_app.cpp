#include "app/lib/game_app.h"

#include "core/denominations.h"
#include "core/history_recorder.h"
#include "core/save_file.h"
#include "extras/hot_cold_keeper.h"
#include "extras/install.h"
#include "extras/reminder.h"
#include "extras/session.h"
#include "extras/settings_file.h"
#include "game/paytable.h"
#include "screens/screens.h"

namespace app {

namespace {
// Quarter dollars are exact below 2^53 quarters.
constexpr double kLargestExactBalance = 2251799813685248.0;  // 2^51
}  // namespace

GameApp::GameApp(GameAppOptions options, platform::Sound& sound, platform::Device& device)
    : options_(std::move(options)),
      store_(options_.dataFolder, options_.report),
      files_(options_.dataFolder, [this](const std::string& line) { store_.report(line); }),
      hotColdFiles_(options_.dataFolder, [this](const std::string& line) { store_.report(line); }),
      sound_(sound, additions_.settings),
      device_(device, additions_.settings),
      game_(sound_, store_, device_, options_.seed) {
    store_.setDurable(options_.durableSaves);
    extras::install(world_, additions_);
    assistance_.install(world_);
    std::vector<platform::IniFileStore::Key> keys;
    for (const auto& key : core::saveKeys()) keys.push_back({key.section, key.key});
    store_.expectKeys(std::move(keys));
    files_.setDurable(options_.durableSaves);
    hotColdFiles_.setDurable(options_.durableSaves);
    store_.setWriteGroup(&writes_);
    files_.setWriteGroup(&writes_);
    hotColdFiles_.setWriteGroup(&writes_);
    if (options_.fileWritten) {
        files_.onReplaced(options_.fileWritten);
        hotColdFiles_.onReplaced(options_.fileWritten);
    }
    world_.historyFiles = &files_;
    world_.writes = &writes_;
    additions_.settingsFile.files = &files_;
    additions_.session.wallClock = options_.wallClock;
    if (options_.idleRest)  // by the session's clock: the window's loop keeps the wall's
        world_.rest.clock = options_.wallClock ? core::World::IdleRest::Clock::Wall
                                               : core::World::IdleRest::Clock::Frames;
    if (options_.traceRecall)
        world_.historyFiles = &tracedFiles_.emplace(files_, options_.traceRecall);
    if (options_.traceSave) {
        // What the file holds, key by key as the store laid it out ("-" for a key it lacks):
        // "saving" before the file is replaced, "saved" once the replacement is complete, so
        // a test that kills the game can tell which of the two the file must hold.
        auto stored = [this](const char* event) {
            std::string line = event;
            for (const auto& key : core::saveKeys())
                line += " " + std::string(key.key) + "=" +
                        store_.storedText(key.section, key.key).value_or("-");
            options_.traceSave(line);
        };
        store_.onSaving([stored] { stored("saving"); });
        store_.onSaved([stored] { stored("saved"); });
    }
}

void GameApp::start() {
    if (const std::string problem = core::loadHistory(world_, game::pay); !problem.empty())
        store_.report(problem);
    if (const std::string problem = extras::loadSettings(world_, options_.deviceWantsLessMotion);
        !problem.empty())
        store_.report(problem);
    screens::showLobby(world_);
    extras::beginSession(world_);         // the balance the lobby has read is the session's start
    core::recordUnrecordedGames(world_);  // the lobby has read the record
    // The recall follows the record: when progress is not saved, neither are its games.
    if (store_.keptAsItIs()) world_.historyWritable = false;
    // Beside the recall but untraced: the kill test follows the recall's file alone.
    if (const std::string problem =
            extras::loadHotCold(world_, &hotColdFiles_, !store_.keptAsItIs());
        !problem.empty())
        store_.report(problem);
    reportOddStoredValues();
}

bool GameApp::reminderDue() {
    return extras::reminderDue(world_);
}

// Values that only an edited file holds: the game plays on with each (as its rules say), and
// one line says what was found and what the game makes of it.
void GameApp::reportOddStoredValues() {
    const core::GameState& s = world_.s;
    auto odd = [this](const char* key, double value, const char* consequence) {
        store_.report(std::string("savedata value ") + key + " = " +
                      platform::formatStoredNumber(value) + " " + consequence);
    };
    if (!core::isDenomination(s.denom))
        odd("prefs/denom", s.denom, "is not a denomination; a credit counts as 0.25 dollars");
    if (s.speedpick != 1 && s.speedpick != 2 && s.speedpick != 3)
        odd("prefs/speedpick", s.speedpick, "is not a draw speed (1 to 3); drawing at the slowest");
    if (s.music != 1 && s.music != 2)
        odd("prefs/music", s.music, "is neither 1 (sound on) nor 2 (off); playing silently");
    // Balances beyond 2^52 dollars are read as damaged by the store, and never reach here.
    if (s.credit < 0)
        odd("fakemoney/credit", s.credit, "is below 0; START tops it up to 500 or more");
    if (s.credit > kLargestExactBalance)
        odd("fakemoney/credit", s.credit,
            "is beyond 2^51 dollars, where quarters are no longer exact; wagers and pays are "
            "rounded there");
}

}  // namespace app
