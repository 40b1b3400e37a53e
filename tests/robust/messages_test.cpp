// Every message that quotes an option, a journal or a file's content goes through the one
// escaping, shortening path: each case below feeds escape sequences and a huge word to one
// such message of the real program, and each line it writes must stay short and plain.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/printable.h"
#include "tests/support/keno_program.h"

namespace {

using testing_support::ProgramRun;
using testing_support::runKenoWith;
using testing_support::TempFolder;

constexpr std::size_t kLongestLine = 400;

// Escape sequences (CSI, OSC with a title, C1 CSI raw and as UTF-8), bell, backspace, delete,
// a carriage return and a tab: each would act on a terminal.
const std::string kEscapes =
    "\x1b[31m\x1b]0;title\x07\x9b"
    "2J\xc2\x9b"
    "31m\x08\x7f\r\t";
// A word the kernel still passes as one argument (it takes at most 128 KiB).
const std::string kHugeArgument = kEscapes + std::string(120'000, 'w') + kEscapes;
// One for files: half a megabyte.
const std::string kHuge = std::string(500'000, 'w');

// A save file that is text (no C0 control bytes, which make it "not a text file"), so that
// the store reads its values: C1 controls and bytes that are not UTF-8 instead.
const std::string kC1 =
    "\x9b"
    "31m\xc2\x9b"
    "2J\xff";

// A history of one game, as the game writes it, with one more key.
std::string historyWithKey(const std::string& key) {
    return "[game1]\ngame=1\ndenom=25\nbet=10\nmarked=1 2 3 4 5 6 7 8 9 10\n"
           "drawn=23 63 50 34 37 25 35 8 79 46 54 71 3 14 11 22 56 59 10 76\n"
           "hits=3\npaid=0\nend=finished\nbonus=0\n" +
           key + "=1\n";
}

struct Case {
    std::string name;
    std::vector<std::string> args;  // after --headless and, unless they name one, --data-dir DATA
    std::map<std::string, std::string> files;  // under the test's folder
    std::string said;                          // shows the message was reached
};

TEST(RobustMessages, EveryMessageQuotingOutsideTextIsOneShortPlainLine) {
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const std::string journal = folder.file("bad.journal").string();
    const std::string bigWord = kEscapes + std::string(60'000, 'w');  // within a journal line
    const std::vector<Case> cases = {
        {"unknown option", {"--" + kHugeArgument}, {}, "not expected"},
        {"unexpected word", {kHugeArgument}, {}, "not expected"},
        {"--frames", {"--frames", kHugeArgument}, {}, "--frames"},
        {"--seed", {"--seed", kHugeArgument}, {}, "--seed"},
        {"--data-dir that cannot be made",
         {"--data-dir", folder.file("a-file").string() + "/" + kEscapes},
         {{"a-file", ""}},
         "cannot"},
        {"--data-dir too long",
         {"--data-dir", folder.path().string() + "/" + kHugeArgument},
         {},
         "cannot"},
        {"--replay of no file",
         {"--replay", folder.path().string() + "/" + kHugeArgument},
         {},
         "--replay"},
        {"--replay of a file with escapes in its name",
         {"--replay", folder.file(kEscapes).string()},
         {{kEscapes, "1 jump\n"}},
         "line 1: unknown event"},
        {"--screenshot in no folder",
         {"--screenshot", folder.path().string() + "/" + kEscapes + "/shot.png"},
         {},
         "cannot save the picture"},
        {"journal: bad event",
         {"--replay", journal},
         {{"bad.journal", "1 " + bigWord + "\n"}},
         "line 1: unknown event"},
        {"journal: bad frame",
         {"--replay", journal},
         {{"bad.journal", "seed 1\n" + bigWord + " back\n"}},
         "line 2: expected a frame number"},
        {"journal: a frame before the last, with leading zeros",
         {"--replay", journal},
         {{"bad.journal", "5 back\n" + std::string(60'000, '0') + "4 back\n"}},
         "line 2: frame"},
        {"journal: bad seed",
         {"--replay", journal},
         {{"bad.journal", "seed " + bigWord + "\n"}},
         "line 1: expected 'seed N'"},
        {"journal: a huge line",
         {"--replay", journal},
         {{"bad.journal", "1 back\n" + kEscapes + kHuge + "\n"}},
         "line 2: longer than"},
        {"savedata.ini: a damaged value",
         {},
         {{"data/savedata.ini",
           "[fakemoney]\ncredit = 10\ngooseeggs = " + kC1 + kHuge + kC1 + "\n"}},
         "gooseeggs"},
        {"savedata.ini: a huge key given twice",
         {},
         {{"data/savedata.ini",
           "[fakemoney]\ncredit = 10\n" + kC1 + kHuge + " = 1\n" + kC1 + kHuge + " = 2\n"}},
         "more than once"},
        {"savedata.ini: control bytes",
         {},
         {{"data/savedata.ini", "credit = " + kEscapes + "\n"}},
         "not a text file"},
        // The recall quotes the keys of its own file.
        {"history.ini: an unknown key",
         {},
         {{"data/history.ini", historyWithKey(kEscapes + kHuge)}},
         "history.ini"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directory(data);
        for (const auto& [name, text] : c.files) std::ofstream(folder.file(name)) << text;
        std::vector<std::string> args{"--headless"};
        if (c.args.empty() || c.args[0] != "--data-dir")
            args.insert(args.end(), {"--data-dir", data.string()});
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun run = runKenoWith(folder, args);
        EXPECT_NE(run.err.find(c.said), std::string::npos)
            << c.name << ": " << platform::printable(run.err, 400);
        std::istringstream lines(run.err);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(line.size(), kLongestLine)
                << c.name << ": " << platform::printable(line, 200);
            // Plain ASCII: a quoted control, C1 control or stray byte is shown as an escape.
            const auto bad = std::find_if(line.begin(), line.end(),
                                          [](unsigned char ch) { return ch < 0x20 || ch >= 0x7f; });
            EXPECT_TRUE(bad == line.end())
                << c.name << ": byte "
                << (bad == line.end() ? 0 : int(static_cast<unsigned char>(*bad))) << " in "
                << platform::printable(line, 200);
        }
        for (const auto& [name, text] : c.files) std::filesystem::remove(folder.file(name));
    }
}

}  // namespace
