/*
 * Checks the save file from both ends: what application start makes of a given savedata.ini, and
 * what reaches the disk at each write moment, including when writing fails. Tests of loading put
 * their text in the folder first, because core::runApplicationStart and the store's open work from
 * the file already there. Results are compared as game state, as the write moments the world's
 * store recorded, and as the file's own text. The failure tests build their own store, whose
 * callback appends to the world's problems, so that the number of messages can be checked as well
 * as their words.
 */
#include "core/save_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "core/application_start.h"
#include "platform/folder_text_files.h"
#include "tests/support/keno_world.h"

namespace {

using core::WriteMoment;
using testing_support::KenoWorld;

// Binary mode keeps the bytes as they are, so results can be compared exactly. A file that cannot
// be opened gives an empty string, not an error.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}
// The stream is a temporary, so it is flushed and closed before the function returns and the code
// under test sees the whole file. Earlier content is replaced, and NUL bytes inside the string are
// written too.
void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}
// Every key=value pair of a save file, "section/key" -> value text.
std::map<std::string, std::string> pairs(const std::string& ini) {
    std::map<std::string, std::string> out;
    std::istringstream in(ini);
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line.front() == '[') {
            // For "[prefs]" the bracket is found at 6, so five characters are taken from position
            // 1: "prefs".
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        // A line without '=' is not dropped: npos makes both substr calls return the whole line,
        // so it appears as an extra entry and breaks an exact comparison.
        const auto eq = line.find('=');
        // Strips spaces only. On a string of nothing but spaces the first erase empties it, and
        // the second then starts at npos + 1, which is 0, so it stays valid.
        auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(' '));
            s.erase(s.find_last_not_of(' ') + 1);
            return s;
        };
        // A key repeated within a section keeps its last value.
        out[section + "/" + trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    return out;
}

TEST(ApplicationStart, FirstLaunchWritesExactlyTheSixStartingKeys) {
    KenoWorld k;
    core::runApplicationStart(k.world);
    const auto file = pairs(readAll(k.folder.file("savedata.ini")));
    const std::map<std::string, std::string> expected{
        {"prefs/denom", "25"},    {"prefs/music", "1"},       {"prefs/theme", "1"},
        {"prefs/speedpick", "1"}, {"prefs/firstlaunch", "1"}, {"fakemoney/credit", "5000"}};
    EXPECT_EQ(file, expected);
    // Five moments, in order: the four zero rules, then the grant of two keys in one write.
    ASSERT_EQ(k.store.moments().size(), 5u);
    EXPECT_EQ(k.store.moments()[4].size(), 2u);
    EXPECT_EQ(k.store.moments()[4][0].key, "firstlaunch");
    EXPECT_EQ(k.store.moments()[4][1].key, "credit");
    // The remaining save keys must still be zero after a first launch. Going through saveKeys()
    // means a key added later is checked here without being listed.
    for (const auto& key : core::saveKeys()) {
        const std::string name = key.key;
        if (name == "denom" || name == "music" || name == "theme" || name == "speedpick" ||
            name == "firstlaunch" || name == "credit")
            continue;
        EXPECT_EQ(k.s().*(key.field), 0) << name;
    }
    // This field is expected to be 1, so it cannot be one of the save keys, which the loop above
    // wants at 0.
    EXPECT_EQ(k.s().noshowads, 1);
    EXPECT_EQ(k.random.seeded(), 1u);
    EXPECT_EQ(k.ads.calls().back(), "initialise test-interstitial-unit");
}

// One starting file and what application start must make of it: the balance and denom in memory,
// and the keys it writes back.
struct StartCase {
    const char* name;
    std::string file;
    double credit;
    double denom;
    std::vector<std::string> keysWritten;  // in order, across all moments
    // GoogleTest finds this through argument lookup and prints the case's name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class StartCases : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartCases, LoadAndRules) {
    const StartCase& c = GetParam();
    KenoWorld k;
    writeFile(k.folder.file("savedata.ini"), c.file);
    core::runApplicationStart(k.world);
    EXPECT_EQ(k.s().credit, c.credit);
    EXPECT_EQ(k.s().denom, c.denom);
    // Flattening the moments loses where one ends and the next begins, so this checks the order of
    // keys but not how they are grouped into writes.
    std::vector<std::string> written;
    for (const auto& m : k.store.moments())
        for (const auto& w : m) written.push_back(w.key);
    EXPECT_EQ(written, c.keysWritten);
}

// No value here is zero and firstlaunch is 1, so start has nothing to replace or grant. The
// closing newline matters: tests append a "[fakemoney]" section directly after it.
const std::string kFullPrefs = "[prefs]\ndenom=100\nmusic=2\ntheme=1\nspeedpick=3\nfirstlaunch=1\n";

// Only an exact zero triggers a default, so music=0.5 and speedpick=9 stay. The starting grant
// depends on firstlaunch and not on the balance: with firstlaunch=1 a missing credit stays 0,
// while with firstlaunch=0 a stored 300 becomes 5000, not 5300.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, StartCases,
    ::testing::Values(
        StartCase{"FirstLaunchDoneButNoCredit", kFullPrefs, 0, 100, {}},
        StartCase{"FirstLaunchNotDoneReplacesTheBalance",
                  "[prefs]\ndenom=50\nmusic=1\ntheme=1\nspeedpick=1\nfirstlaunch=0\n"
                  "[fakemoney]\ncredit=300\n",
                  5000,
                  50,
                  {"firstlaunch", "credit"}},
        StartCase{"OnlyAZeroDenomIsReplaced",
                  "[prefs]\ndenom=0\nmusic=2\ntheme=1\nspeedpick=2\nfirstlaunch=1\n"
                  "[fakemoney]\ncredit=1234.75\noverall=-250.5\n[stats]\nball4=-17.25\n",
                  1234.75,
                  25,
                  {"denom"}},
        StartCase{"OutOfRangeValuesAreKeptAsStored",
                  "[prefs]\ndenom=37\nmusic=0.5\ntheme=1\nspeedpick=9\nfirstlaunch=1\n"
                  "[fakemoney]\ncredit=42\n",
                  42,
                  37,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFile, NumbersReadBackExactly) {
    // The comparison below is exact, so the stored text must carry enough digits to rebuild the
    // same double; 1.0 / 3 cut to 0.333333 would fail.
    const double values[] = {499.75, 4999.75, -1234.5, 1e-5,
                             5000,   1.0 / 3, -0.25,   platform::IniFileStore::kLargestNumber};
    KenoWorld k;
    for (double v : values) {
        k.s().credit = v;
        core::save(k.world, WriteMoment::StartAccepted);
        EXPECT_EQ(k.stored("fakemoney", "credit"), v);
    }
}

// Every write moment, each one open, its keys in order, one close; read back by a fresh store.
TEST(SaveFile, EachWriteMomentWritesItsKeysInOrder) {
    struct Row {
        WriteMoment moment;
        // The number of spots picked chooses the per-spot key: a win with 7 spots writes ball7, a
        // loss with 3 writes ball3.
        double spots;
        std::vector<std::string> keys;
    };
    const std::vector<Row> rows = {
        {WriteMoment::DefaultDenom, 3, {"denom"}},
        {WriteMoment::DefaultMusic, 3, {"music"}},
        {WriteMoment::DefaultTheme, 3, {"theme"}},
        {WriteMoment::DefaultSpeed, 3, {"speedpick"}},
        {WriteMoment::FirstLaunch, 3, {"firstlaunch", "credit"}},
        {WriteMoment::DenomChosen, 3, {"denom"}},
        {WriteMoment::MusicToggled, 3, {"music"}},
        {WriteMoment::SpeedChosen, 3, {"speedpick"}},
        {WriteMoment::StartAccepted, 3, {"credit"}},
        {WriteMoment::GameWon, 7, {"credit", "wins", "bestwin", "overall", "ball7"}},
        {WriteMoment::GameWonTenSpots,
         10,
         {"credit", "wins", "bestwin", "overall", "ball10", "ball10games", "ball10h4", "ball10h5",
          "ball10h6", "ball10h7", "ball10h8", "ball10h9", "ball10h10"}},
        {WriteMoment::GameLost, 3, {"losses", "overall", "zerohits", "ball3"}},
        {WriteMoment::GameLostTenSpots,
         10,
         {"losses", "overall", "zerohits", "ball10", "ball10h0", "ball10games"}},
        {WriteMoment::BonusStarted, 5, {"bonuses", "ball10bonuses"}},
        {WriteMoment::FreePlayWon, 9, {"bonuscredits", "bonuswins", "bestwin", "overall", "ball9"}},
        {WriteMoment::FreePlayWonTenSpots,
         10,
         {"bonuscredits", "bonuswins", "bestwin", "overall", "ball10", "ball10bonusmoney"}},
        {WriteMoment::BonusPaidNothing, 3, {"gooseeggs"}},
        {WriteMoment::BonusPaid, 3, {"credit"}},
    };
    for (const Row& row : rows) {
        // A new world for each row, so that the counts of moments, opens and closes start from
        // zero.
        KenoWorld k;
        k.s().numberspicked = row.spots;
        double v = 1;
        // Gives each key its own value, 1.25, 2.25, 3.25 and so on, so a key written from the
        // wrong field is caught when it is read back.
        for (const auto& key : core::saveKeys()) k.s().*(key.field) = v++ + 0.25;
        core::save(k.world, row.moment);
        ASSERT_EQ(k.store.moments().size(), 1u);
        std::vector<std::string> written;
        for (const auto& w : k.store.moments()[0]) {
            written.push_back(w.key);
            EXPECT_EQ(k.stored(w.section, w.key), k.s().*(core::findSaveKey(w.key.c_str())->field));
        }
        // The moment's number is added to the message because the loop would otherwise not show
        // which row failed.
        EXPECT_EQ(written, row.keys) << static_cast<int>(row.moment);
        EXPECT_EQ(k.store.opens(), 1);
        EXPECT_EQ(k.store.closes(), 1);
    }
}

TEST(SaveFile, AKillBetweenTwoWriteMomentsKeepsTheFirst) {
    testing_support::TempFolder folder;
    const pid_t child = fork();
    // The child has to die inside this block; if it went on, it would run the rest of the test as
    // a second process.
    if (child == 0) {
        platform::IniFileStore store(folder.path(), [](const std::string&) {});
        store.open("savedata.ini");
        store.write("fakemoney", "credit", 4999.75);
        store.close();
        // The second moment starts and the process dies before it closes.
        store.open("savedata.ini");
        // This value must not reach the file before close. SIGKILL runs no destructors and flushes
        // no streams, so nothing can finish the write afterwards.
        store.write("fakemoney", "credit", 1);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Confirms that the child was ended by a signal and did not exit by itself, which would make
    // the check of the file meaningless.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(pairs(readAll(folder.file("savedata.ini"))),
              (std::map<std::string, std::string>{{"fakemoney/credit", "4999.75"}}));
}

TEST(SaveFile, ValuesThatAreNotFiniteNumbersReadAsAbsent) {
    KenoWorld k;
    writeFile(k.folder.file("savedata.ini"),
              "[fakemoney]\ncredit=abc\noverall=nan\nwins=inf\nlosses=-inf\nbestwin=1e400\n"
              "zerohits=-0\nbonuses=12abc\nbonuswins= 7 \n");
    k.store.open("savedata.ini");
    // The fallback passed is 0, so 0 here means the text was refused. "12abc" is refused whole and
    // not read as 12, and 1e400 is too large for a double.
    for (const char* key : {"credit", "overall", "wins", "losses", "bestwin", "bonuses"})
        EXPECT_EQ(k.store.read("fakemoney", key, 0), 0) << key;
    // The fallback is 5, so getting 0 proves that "-0" was read as a number. The next line shows
    // that spaces around a number are accepted.
    EXPECT_EQ(k.store.read("fakemoney", "zerohits", 5), 0);
    EXPECT_EQ(k.store.read("fakemoney", "bonuswins", 0), 7);
    EXPECT_FALSE(k.problems.empty());
}

TEST(SaveFile, AFileThatIsNotTextIsKeptAsideAndTheGameStartsAfresh) {
    KenoWorld k;
    // The literal is split after \x7f because a hex escape takes every hex digit that follows, and
    // the E would become part of it. The explicit length carries the string past its NUL bytes,
    // where construction from a bare pointer would stop.
    const std::string garbage(
        "\x7f"
        "ELF\x02\x01\x01\x00garbage\x00\xff",
        16);
    writeFile(k.folder.file("savedata.ini"), garbage);
    // With the first name already taken, the store has to move on to savedata.ini.bad2 and leave
    // the older file as it was.
    writeFile(k.folder.file("savedata.ini.bad"), "an older bad file");
    core::runApplicationStart(k.world);
    EXPECT_EQ(k.s().credit, 5000);
    EXPECT_EQ(readAll(k.folder.file("savedata.ini.bad")), "an older bad file");
    EXPECT_EQ(readAll(k.folder.file("savedata.ini.bad2")), garbage);
    EXPECT_EQ(k.stored("fakemoney", "credit"), 5000);
    ASSERT_EQ(k.problems.size(), 1u);
    EXPECT_NE(k.problems[0].find("savedata.ini.bad2"), std::string::npos);
}

// A game that could not take its folder at start never writes there later, once it could:
// another game may have saved there since this one read.
TEST(SaveFile, AFolderThatCannotBeWrittenAtStartStaysUnwritten) {
    KenoWorld k;
    std::filesystem::create_directory(k.folder.file("blocked"));
    const auto folder = k.folder.file("blocked") / "sub";
    platform::IniFileStore store(folder, [&](const std::string& l) { k.problems.push_back(l); });
    // A file where the folder should be: nothing is saved, and that is said once.
    writeFile(folder, "not a folder");
    // Tries three times with the values 10, 11 and 12. Each is read back from the store although
    // none reached the disk, and the three failures together give one message.
    for (int i = 0; i < 3; ++i) {
        store.open("savedata.ini");
        store.write("fakemoney", "credit", 10 + i);
        store.close();
        EXPECT_EQ(store.read("fakemoney", "credit", 0), 10 + i);  // play goes on
    }
    ASSERT_EQ(k.problems.size(), 1u);
    EXPECT_NE(k.problems[0].find("this game is not saved"), std::string::npos) << k.problems[0];
    EXPECT_EQ(store.trouble(), platform::IniFileStore::Trouble::CannotWrite);
    // From here on the folder could be written, so a file appearing below would mean the store had
    // tried its folder again.
    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    store.open("savedata.ini");
    store.write("fakemoney", "wins", 1);
    store.close();
    EXPECT_FALSE(std::filesystem::exists(folder / "savedata.ini"));
}

// A write that fails is said, and said again only after a write succeeded in between; the
// trouble lasts until then. The same for the files beside the save file.
TEST(SaveFile, AFailedWriteLastsUntilAWriteSucceeds) {
    KenoWorld k;
    const auto path = k.folder.file("savedata.ini");
    writeFile(path, kFullPrefs + "[fakemoney]\ncredit=777\n");
    platform::IniFileStore store(k.folder.path(),
                                 [&](const std::string& l) { k.problems.push_back(l); });
    platform::FolderTextFiles files(k.folder.path(),
                                    [&](const std::string& l) { k.problems.push_back(l); });
    // history.ini has to exist before its permissions can be changed below.
    ASSERT_TRUE(files.replace("history.ini", "first"));
    // Returns only the result for history.ini; how the save file fared is asked through
    // store.trouble().
    auto save = [&](double credit) {
        store.open("savedata.ini");
        store.write("fakemoney", "credit", credit);
        store.close();
        return files.replace("history.ini", "game " + platform::formatStoredNumber(credit));
    };
    using Trouble = platform::IniFileStore::Trouble;
    for (const char* name : {"savedata.ini", "history.ini"})
        std::filesystem::permissions(k.folder.file(name), std::filesystem::perms::owner_read);
    EXPECT_FALSE(save(1));
    EXPECT_FALSE(save(2));
    EXPECT_EQ(store.trouble(), Trouble::CannotWrite);
    EXPECT_TRUE(files.failing());
    ASSERT_EQ(k.problems.size(), 2u);  // one for each file, however often it fails
    for (const char* name : {"savedata.ini", "history.ini"})
        std::filesystem::permissions(k.folder.file(name), std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_write);
    EXPECT_TRUE(save(3));
    EXPECT_EQ(store.trouble(), Trouble::None);
    EXPECT_FALSE(files.failing());
    EXPECT_EQ(k.stored("fakemoney", "credit"), 3);
    // Two failures and two recoveries. The store closes before history.ini is replaced, so its
    // message comes first, at index 2.
    ASSERT_EQ(k.problems.size(), 4u);
    EXPECT_NE(k.problems[2].find("saved again"), std::string::npos) << k.problems[2];
    EXPECT_NE(k.problems[3].find("written again"), std::string::npos) << k.problems[3];
    // Only the save file is locked this time, so one message is added and not two.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    save(4);
    EXPECT_EQ(k.problems.size(), 5u);  // a new failure is said again
}

// The store never writes a number it would refuse to read: beyond 2^52 the file stays as it
// last was, for good, and that is said once.
TEST(SaveFile, ANumberBeyondWhatTheFileHoldsIsNeverWritten) {
    KenoWorld k;
    platform::IniFileStore store(k.folder.path(),
                                 [&](const std::string& l) { k.problems.push_back(l); });
    store.open("savedata.ini");
    store.write("fakemoney", "credit", platform::IniFileStore::kLargestNumber);
    store.close();
    const std::string kept = readAll(k.folder.file("savedata.ini"));
    EXPECT_EQ(k.stored("fakemoney", "credit"), platform::IniFileStore::kLargestNumber);
    // Doubles at 2^52 are exactly 1 apart, so adding 1 gives the very next number and tests the
    // limit at its edge; -1e300 tests the negative side.
    for (const double beyond : {platform::IniFileStore::kLargestNumber + 1, -1e300}) {
        store.write("fakemoney", "overall", beyond);
        // An ordinary value beside the refused one is not saved either: the whole file stays as it
        // was, not just the one key.
        store.write("fakemoney", "wins", 1);
        store.close();
    }
    EXPECT_EQ(readAll(k.folder.file("savedata.ini")), kept);
    EXPECT_EQ(store.trouble(), platform::IniFileStore::Trouble::TooLarge);
    ASSERT_EQ(k.problems.size(), 1u);
    EXPECT_NE(k.problems[0].find("fakemoney/overall"), std::string::npos) << k.problems[0];
}

TEST(SaveFile, AReadOnlyFileIsNeverReplaced) {
    KenoWorld k;
    const auto path = k.folder.file("savedata.ini");
    const std::string text = kFullPrefs + "[fakemoney]\ncredit=777\n";
    writeFile(path, text);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    // The preferences are complete and firstlaunch is 1, so start has no rule to apply; the save
    // below is what tries to change the file.
    core::runApplicationStart(k.world);
    EXPECT_EQ(k.s().credit, 777);
    k.s().credit = 1;
    core::save(k.world, WriteMoment::StartAccepted);
    EXPECT_EQ(readAll(path), text);
    EXPECT_FALSE(k.problems.empty());
}

}  // namespace
