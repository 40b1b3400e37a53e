// A settling's files written together by the real game: the save file, the recall and the hot
// and cold numbers are all begun before any is complete, the save file is no new file at each
// write, and the folder ends as the game's files alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/game_app.h"
#include "app/lib/journal.h"
#include "keno_source_dir.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_sound.h"
#include "tests/support/keno_world.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

const fs::path kJournal =
    fs::path(KENO_SOURCE_DIR) / "tests" / "app" / "journals" / "twelve-games-one-bonus.txt";

ino_t inodeOf(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The twelve games played on a folder of their own, with each frame's traced lines and the
// files' inodes after each frame.
struct Played {
    std::vector<std::vector<std::string>> frames;  // the traced lines of each frame that wrote
    std::map<std::string, std::set<ino_t>> inodes;
    std::set<std::string> namesAfter;
};

Played play(const fs::path& folder) {
    Played played;
    std::vector<std::string> lines;
    auto trace = [&lines](const std::string& line) { lines.push_back(line.substr(0, 9)); };
    {
        app::GameAppOptions options;
        options.dataFolder = folder;
        options.seed = 2;
        options.traceSave = trace;
        options.traceRecall = trace;
        options.report = [](const std::string&) {};
        platform::RecordingSound sound;
        platform::HeadlessDevice device;
        app::GameApp game(options, sound, device);
        game.start();
        std::ostringstream errors;
        const auto journal = app::readJournalFile(kJournal.string(), errors);
        EXPECT_TRUE(journal) << errors.str();
        if (!journal) return played;
        for (const auto& event : journal->events) game.world().scene.queue(event);
        lines.clear();
        while (game.world().scene.frame() < journal->events.back().frame + 400) {
            game.runFrame(nullptr);
            if (!lines.empty()) played.frames.push_back(std::move(lines));
            lines.clear();
            for (const char* name : {"savedata.ini", "history.ini", "hotcold.ini"})
                if (const ino_t inode = inodeOf(folder / name); inode != 0)
                    played.inodes[name].insert(inode);
        }
    }
    played.namesAfter = namesIn(folder);
    return played;
}

TEST(WriteMoment, ASettlingBeginsTheRecallBeforeTheSaveFileIsComplete) {
    TempFolder folder;
    const Played played = play(folder.path());
    int together = 0;
    for (const auto& lines : played.frames) {
        const auto first = [&lines](const char* head) {
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i].rfind(head, 0) == 0) return i;
            return lines.size();
        };
        const std::size_t saved = first("saved");
        const std::size_t recalling = first("recalling");
        if (saved == lines.size() || recalling == lines.size()) continue;
        ++together;
        // The settling's save waits for the recall: both begun, then both complete.
        EXPECT_LT(recalling, saved);
    }
    EXPECT_GE(together, 12);  // each game's settling writes both
}

TEST(WriteMoment, TheSaveFileTakesTurnsWithItsSpareAndTheFolderEndsWithTheGameFilesAlone) {
    TempFolder folder;
    const Played played = play(folder.path());
    // The save file and its spare take turns: about thirty saves, two files. (The files beside
    // it make a new one when their spare's swap is not flushed yet, as in lost free plays.)
    EXPECT_EQ(played.inodes.at("savedata.ini").size(), 2u);
    EXPECT_EQ(played.namesAfter,
              (std::set<std::string>{"keno.lock", "savedata.ini", "history.ini", "hotcold.ini"}));
}

}  // namespace
