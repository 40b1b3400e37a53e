// A journal replayed as it is read: checked whole first, then queued frame by frame, with the
// scene seeing what it would see holding every event at once.
#include "app/lib/journal_replay.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/journal.h"
#include "platform/scene.h"
#include "tests/support/keno_program.h"

namespace {

namespace fs = std::filesystem;
using platform::InputEvent;
using platform::Object;
using platform::Scene;
using testing_support::ProgramRun;
using testing_support::runKenoWith;
using testing_support::TempFolder;
using Kind = InputEvent::Kind;

// The reader has to reach the first event line to know that the seed and file lines are over, so
// construction consumes exactly `head` and no more. The misspelt eighth line therefore does no
// harm until next() comes to it.
TEST(JournalReader, GivesTheSeedAndFilesAtOnceAndEachEventOnlyWhenAsked) {
    const std::string head = "seed 3\n# a comment\nfile history.ini none\n\n2 back\n";
    std::istringstream in(head + "2 key space\n7 release\n8 relase\n");
    app::JournalReader reader(in);
    EXPECT_EQ(reader.seed(), 3u);
    EXPECT_EQ(reader.startFiles(), (app::StartFiles{{"history.ini", std::nullopt}}));
    // Nothing past the first event is read before it is asked for.
    EXPECT_EQ(in.tellg(), static_cast<std::streamoff>(head.size()));
    // Kept outside the try so that the events handed out before the error can still be checked
    // after it.
    std::vector<std::uint64_t> frames;
    try {
        while (const auto event = reader.next()) frames.push_back(event->frame);
        // Reached only if next() came to an end without throwing, which would mean the bad line
        // passed as the end of the journal.
        ADD_FAILURE() << "the bad line was not refused";
    } catch (const app::JournalError& e) {
        EXPECT_EQ(e.line(), 8u);
    }
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{2, 2, 7}));
}

// An object over the whole layout that logs what reaches it, by frame.
struct Listener : Object {
    explicit Listener(std::vector<std::string>& log) : log(log) {}
    const char* name() const override { return "Listener"; }
    void onCreate() override {
        // Large enough to lie under each point the journal below presses.
        w = 2000;
        h = 2000;
    }
    void note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(scene().frame()));
    }
    void onPressed() override { note("pressed"); }
    void onReleased() override { note("released"); }
    void onStep() override {
        // Back has no callback here; it is polled once a step, so it is logged at most once a
        // frame.
        if (scene().backPressed()) note("back");
    }
    // A reference to the caller's log, which has to outlive the scene that owns this object.
    std::vector<std::string>& log;
};

struct Watched {
    std::vector<std::string> log;
    std::vector<std::string> idle;  // what idleUntil said before each frame
};

// Runs a scene to `frames`, skipping the frames it may idle through when `skip`, as keno-sim
// and the window do; `ready` comes before each frame is run or skipped.
Watched watch(std::uint64_t frames, bool skip, const std::function<void(Scene&)>& start,
              const std::function<void(Scene&)>& ready) {
    // Declared before the scene, so the log is still there while the scene and its Listener are
    // destroyed.
    Watched watched;
    Scene scene;
    scene.create<Listener>(0, 0, watched.log);
    scene.setKeyHandler([&](platform::Key key) {
        watched.log.push_back(std::string("key ") + platform::keyName(key) + "@" +
                              std::to_string(scene.frame()));
    });
    start(scene);
    while (scene.frame() < frames) {
        // Must come before idleUntil: a scene fed bit by bit can tell how long it may idle only
        // once the next event it has to wake for is queued.
        ready(scene);
        const auto until = scene.idleUntil();
        watched.idle.push_back(std::to_string(scene.frame()) + ":" +
                               (until ? std::to_string(*until) : "-"));
        // Skipping to the present frame would make no progress, so that case runs a frame and the
        // loop is sure to end.
        if (skip && until && *until > scene.frame())
            scene.skipTo(*until);
        else
            scene.runFrame(nullptr);
    }
    return watched;
}

TEST(JournalReplay, FedFrameByFrameTheSceneSeesWhatItSeesHoldingEveryEvent) {
    TempFolder folder;
    // Several events in one frame, an event in the first frame, long and short gaps.
    const std::string text =
        "seed 5\n1 press 10 10\n2 release\n2 key space\n2 press 20 20\n3 release\n"
        "40 back\n41 key b\n41 back\n300 press 1 1\n300 move 2 2\n301 release\n302 key q\n";
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before open() reads it.
    std::ofstream(folder.file("j.journal")) << text;
    std::istringstream in(text);
    const app::Journal whole = app::parseJournal(in);
    // Feeding uses a replay up, so each pass opens a new one.
    for (const bool skip : {false, true}) {
        std::ostringstream err;
        const auto replay = app::JournalReplay::open(folder.file("j.journal").string(), err);
        ASSERT_TRUE(replay) << err.str();
        EXPECT_EQ(replay->seed(), 5u);
        EXPECT_EQ(replay->lastFrame(), 302u);
        // 320 lies past the last event at 302, so the quiet frames after the journal's end are
        // compared as well.
        const Watched all = watch(
            320, skip,
            [&](Scene& scene) {
                for (const auto& event : whole.events) scene.queue(event);
            },
            [](Scene&) {});
        // A failed ASSERT inside the lambda leaves only the lambda; watch() runs on, and the
        // comparisons below still follow.
        const Watched fed = watch(
            320, skip, [](Scene&) {},
            [&](Scene& scene) { ASSERT_TRUE(replay->feed(scene, err)) << err.str(); });
        EXPECT_EQ(fed.log, all.log) << "skip " << skip;
        EXPECT_EQ(fed.idle, all.idle) << "skip " << skip;
        // Twelve events give eleven entries, since Listener does not log the move at 300. The
        // fixed count keeps two empty logs from passing as equal.
        EXPECT_EQ(all.log.size(), 11u);
        EXPECT_EQ(err.str(), "");
    }
}

// Counts line ends, so a message has to finish with one to count as a line.
std::size_t lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// open() accepts the good text, then the file is rewritten before anything is fed. The change has
// to surface from feed() as false plus one message giving the reason.
TEST(JournalReplay, AJournalChangedBetweenItsReadingsStopsTheReplayWithOneLine) {
    const std::string text = "seed 5\n1 press 10 10\n2 release\n40 back\n";
    const struct {
        const char* change;
        std::string now;
        const char* why;
    } cases[] = {
        {"cut short", "seed 5\n1 press 10 10\n", "it ends sooner"},
        {"grown", text + "41 back\n", "it holds more events"},
        {"a bad line", "seed 5\n1 press 10 10\n2 relase\n40 back\n", "line 3: unknown event"},
        {"another seed", "seed 6\n1 press 10 10\n2 release\n40 back\n", "its seed or files"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const fs::path path = folder.file("j.journal");
        std::ofstream(path) << text;
        std::ostringstream err;
        const auto replay = app::JournalReplay::open(path.string(), err);
        ASSERT_TRUE(replay) << err.str();
        std::ofstream(path) << c.now;  // the same file, rewritten in place
        Scene scene;
        bool fed = true;
        // 50 is past the last event of each text, so a change that goes unnoticed ends the loop
        // with `fed` still true and fails below.
        while (fed && scene.frame() < 50) {
            fed = replay->feed(scene, err);
            scene.runFrame(nullptr);
        }
        EXPECT_FALSE(fed) << c.change;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the text.
        EXPECT_EQ(
            err.str().rfind(
                "keno: " + path.string() + ": the journal changed while it was replayed (", 0),
            0u)
            << c.change << ": " << err.str();
        EXPECT_NE(err.str().find(c.why), std::string::npos) << c.change << ": " << err.str();
        EXPECT_EQ(lines(err.str()), 1u) << c.change;
        // A stopped replay stays stopped, and asking again adds no second message.
        EXPECT_FALSE(replay->feed(scene, err));
        EXPECT_EQ(lines(err.str()), 1u) << c.change;
    }
}

// A journal of many games' frames with a line at its very end that is wrong.
std::string longJournalEndingIn(const std::string& last) {
    std::ostringstream j;
    j << "seed 4\n2 press 480 468\n3 release\n";
    for (int frame = 100; frame < 200000; frame += 100) j << frame << " press 5 5\n";
    j << last;
    return j.str();
}

// The fault sits behind some two thousand good lines, so a program that checked while it played
// would already have made its folder.
TEST(HeadlessReplay, ABadLastLineIsRefusedBeforeTheDataFolderIsMade) {
    TempFolder folder;
    std::ofstream(folder.file("bad.journal")) << longJournalEndingIn("199999 key zz\n");
    const fs::path data = folder.path() / "data";
    const ProgramRun run = runKenoWith(folder, {"--headless", "--data-dir", data.string(),
                                                "--replay", folder.file("bad.journal").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("bad.journal: line 2003: 'key' takes one key"), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(data));
}

// A pipe cannot be read twice: its one reading keeps the events.
TEST(HeadlessReplay, AJournalFromAPipeReplaysAsTheSameJournalFromAFile) {
    TempFolder folder;
    std::ofstream(folder.file("game.journal"))
        << "seed 42\n2 press 480 468\n3 release\n10 press 679 602\n11 release\n"
           "40 press 803 602\n41 release\n";
    const auto dump = [&](const fs::path& journal) {
        // Both runs start without saves; otherwise the second would carry on from what the first
        // left and the dumps would differ.
        fs::remove_all(folder.path() / "data");
        return runKenoWith(
            folder, {"--headless", "--data-dir", (folder.path() / "data").string(), "--replay",
                     journal.string(), "--frames", "900", "--dump-state"});
    };
    const ProgramRun fromFile = dump(folder.file("game.journal"));
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;

    const fs::path pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing blocks until someone opens it for reading. The closing `&` leaves
    // cat waiting in the background; without it system() would not return and the game would never
    // start to read.
    const std::string feeder =
        "cat " + folder.file("game.journal").string() + " > " + pipe.string() + " &";
    ASSERT_EQ(std::system(feeder.c_str()), 0);
    const ProgramRun fromPipe = dump(pipe);
    EXPECT_EQ(fromPipe.exitCode, 0) << fromPipe.err;
    EXPECT_EQ(fromPipe.out, fromFile.out);
}

}  // namespace
