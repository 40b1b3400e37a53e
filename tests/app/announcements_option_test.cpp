// keno --headless --replay FILE --announcements FILE: what a screen reader is told during the
// replay, one JSON object a line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/keno_program.h"

namespace {

using testing_support::runKenoWith;
using testing_support::TempFolder;

// A file that cannot be opened gives an empty list and no error, so a caller must check the size
// before it indexes the result.
std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The journal fixes the seed and the frame of each press, so the first two announcements can be
// compared whole, sequence and frame numbers included. The press on PLAY at frame 10 is announced
// with frame 10.
TEST(AnnouncementsOption, WritesEveryAnnouncementOfAReplay) {
    TempFolder folder;
    // PLAY, BET ONE, Q (quick pick), START.
    std::ofstream(folder.file("journal.txt")) << "seed 3\n10 press 480 468\n11 release\n"
                                                 "30 press 578 602\n31 release\n40 key q\n"
                                                 "60 press 803 602\n61 release\n";
    const auto run = runKenoWith(
        folder, {"--headless", "--replay", folder.file("journal.txt").string(), "--frames", "800",
                 "--announcements", folder.file("said.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto said = lines(folder.file("said.txt"));
    // Two screens, twenty balls and one result make 23, the least a whole game can say. Stopping
    // here also keeps said[0] and said[1] within the list.
    ASSERT_GE(said.size(), 23u);
    EXPECT_EQ(said[0], R"({"seq":1,"frame":1,"kind":"screen","text":"Lobby"})");
    EXPECT_EQ(said[1], R"({"seq":2,"frame":10,"kind":"screen","text":"Game screen"})");
    int balls = 0, results = 0;
    for (const auto& line : said) {
        // Each comparison adds 0 or 1, so these count lines by kind whatever their text.
        balls += line.find(R"("kind":"ball")") != std::string::npos;
        results += line.find(R"("kind":"result")") != std::string::npos;
    }
    EXPECT_EQ(balls, 20);
    EXPECT_EQ(results, 1);
}

TEST(AnnouncementsOption, IsRefusedOutsideAHeadlessRunAndSaysWhyItCannotWrite) {
    TempFolder folder;
    // No --headless here, so the option itself is refused, with 105. The run below is headless and
    // fails on the missing folder instead, with 5.
    const auto window = runKenoWith(folder, {"--announcements", folder.file("said.txt").string()});
    EXPECT_EQ(window.exitCode, 105);
    EXPECT_NE(window.err.find("--announcements"), std::string::npos) << window.err;
    const auto nowhere = runKenoWith(
        folder, {"--headless", "--frames", "5", "--announcements", "/no/such/folder/said.txt"});
    EXPECT_EQ(nowhere.exitCode, 5);
    EXPECT_NE(nowhere.err.find("cannot write the announcements"), std::string::npos) << nowhere.err;
}

}  // namespace
