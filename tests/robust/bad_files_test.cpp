// Bad save files, each started on by the real game (the file store, the application start,
// the lobby) and then played through one whole game: the game must start and play, the
// balance must never go below 0, the player's file must never be lost, and standard error
// must say in one line what was wrong.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "app/lib/game_app.h"
#include "core/layout.h"
#include "core/save_file.h"
#include "platform/headless/harness.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_sound.h"
#include "tests/support/keno_world.h"
#include "tests/support/record_rules.h"

namespace {

namespace fs = std::filesystem;
namespace layout = core::layout;
using testing_support::TempFolder;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}
void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Standard error, caught at the descriptor so that every line the game prints is seen.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()), saved_(::dup(2)) {
        std::fflush(stderr);
        ::dup2(::fileno(file_), 2);
    }
    ~StderrCapture() { restore(); }
    std::vector<std::string> lines() {
        restore();
        std::rewind(file_);
        std::vector<std::string> out;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, file_)) {
            std::string line = buffer;
            if (!line.empty() && line.back() == '\n') line.pop_back();
            out.push_back(line);
        }
        return out;
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

// A complete file of a player who has played: the balance, a statistic that one game of five
// spots never writes ("ball7", the mark that the rest of the file survived), and the prefs.
const std::string kPrefs = "[prefs]\ndenom=25\nmusic=1\ntheme=1\nspeedpick=3\nfirstlaunch=1\n";
const std::string kPrivate = "a private file of the player's\n";
const std::string kPlayed = kPrefs + "[fakemoney]\ncredit=1234.5\nwins=3\n[stats]\nball7=-77.25\n";

// What becomes of the player's bytes.
enum class Kept {
    Read,       // taken as a save file: its values are played and its other keys stay
    Copied,     // read so, and also copied byte for byte to savedata.ini.bad first
    Aside,      // copied byte for byte to savedata.ini.bad, and the game starts afresh
    Untouched,  // left exactly as it was (it cannot be written, or must not be)
    Nothing,    // there was nothing to keep
};

struct Outcome {
    std::vector<std::string> failures;
    std::vector<std::string> stderrLines;
    double startCredit = 0;                          // in the lobby, before any play
    bool openElsewhere = false;                      // the game knew that it was not saved
    app::SaveNotice notice = app::SaveNotice::None;  // what the window shows after the game
};

// Starts the real game on `folder`, enters the game screen, bets, marks five spots and plays
// one game to its end, checking every invariant of the record after every frame. `beforeStart`
// runs just before START is pressed.
Outcome startAndPlay(const fs::path& folder, const std::function<void()>& beforeStart = {}) {
    Outcome out;
    auto fail = [&](const std::string& why) { out.failures.push_back(why); };
    StderrCapture capture;
    {
        platform::RecordingSound sound;
        platform::HeadlessDevice device;
        app::GameAppOptions options;
        options.dataFolder = folder;
        options.seed = 20240611;
        app::GameApp game(options, sound, device);
        game.start();
        platform::Harness harness(game.world().scene);
        bool broken = false;
        robust::RecordRules rules(game.world());
        harness.setAfterFrame([&] {
            const std::string why = rules.broken(game.world());
            if (!why.empty() && !broken)
                fail("after frame " + std::to_string(harness.frame()) + ": " + why);
            broken = broken || !why.empty();
        });
        const core::GameState& s = game.world().s;
        harness.runFrame();
        out.startCredit = s.credit;
        out.openElsewhere = game.store().openElsewhere();
        auto tap = [&](const layout::Rect& box) { harness.tap(box.centreX(), box.centreY()); };
        tap(layout::kPlay);
        if (game.world().scene.screenName() != "ClassicRoom")
            fail("the play button did not lead to the game");
        tap(layout::kBetMax);
        for (int k : {3, 17, 42, 58, 71}) tap(layout::spot(k));
        const double settled = s.wins + s.losses;
        if (beforeStart) beforeStart();
        tap(layout::kStartRoll);
        if (s.ispicking != 1) fail("START did not start a game");
        if (!harness.runUntil([&] { return s.ispicking == 0; }, 30000))
            fail("the game never ended");
        if (s.wins + s.losses != settled + 1) fail("the game was not settled");
        if (s.credit < 0) fail("the balance is below 0");
        out.notice = game.saveNotice();
    }
    out.stderrLines = capture.lines();
    return out;
}

struct BadFile {
    const char* name;
    std::string bytes;  // what savedata.ini holds
    Kept kept;
    const char* complaint;  // what the one line on standard error names; null: no line
    double startCredit;     // the balance in the lobby
    // Changes the folder before the start (permissions, a folder in the file's place).
    std::function<void(const fs::path& folder)> prepare = {};
    friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
};

// Plays one case and checks everything that holds whatever the case; returns what failed.
std::vector<std::string> playCase(const BadFile& c, const fs::path& folder) {
    const fs::path file = folder / core::kSaveFileName;
    writeFile(file, c.bytes);
    if (c.prepare) c.prepare(folder);
    const std::string before = fs::is_regular_file(file) ? readAll(file) : "";
    Outcome out = startAndPlay(folder);
    auto& failures = out.failures;
    auto fail = [&](const std::string& why) { failures.push_back(why); };

    std::vector<std::string> said;
    for (const auto& line : out.stderrLines)
        if (line.rfind("keno: ", 0) == 0) said.push_back(line);
    if (c.complaint == nullptr) {
        if (!said.empty()) fail("expected nothing on standard error, got: " + said[0]);
    } else if (said.size() != 1) {
        fail("expected one line naming \"" + std::string(c.complaint) + "\", got " +
             std::to_string(said.size()) + (said.empty() ? "" : ": " + said[0]));
    } else if (said[0].find(c.complaint) == std::string::npos) {
        fail("the line does not name \"" + std::string(c.complaint) + "\": " + said[0]);
    }
    if (!(out.startCredit == c.startCredit))
        fail("the balance at start is " + platform::formatStoredNumber(out.startCredit) + ", not " +
             platform::formatStoredNumber(c.startCredit));

    const fs::path aside = folder / "savedata.ini.bad";
    switch (c.kept) {
        case Kept::Read:
        case Kept::Copied: {
            platform::IniFileStore reader(folder, [](const std::string&) {});
            reader.open(core::kSaveFileName);
            if (reader.storedText("stats", "ball7") != std::optional<std::string>("-77.25"))
                fail("the rest of the file did not survive the game");
            if (c.kept == Kept::Read && fs::exists(aside)) fail("a readable file was set aside");
            if (c.kept == Kept::Copied && readAll(aside) != c.bytes)
                fail("savedata.ini.bad is not the player's file");
            break;
        }
        case Kept::Aside:
            if (readAll(aside) != c.bytes) fail("savedata.ini.bad is not the player's file");
            if (!fs::is_regular_file(file)) fail("no fresh save file after the game");
            break;
        case Kept::Untouched:
            if (fs::is_regular_file(file) && readAll(file) != before) fail("the file was changed");
            if (fs::is_directory(file) && readAll(file / "inside") != "kept")
                fail("the folder in the file's place was changed");
            if (fs::exists(aside)) fail("the file was set aside");
            break;
        case Kept::Nothing:
            break;
    }
    return failures;
}

const std::string kHuge(10 << 20, 'x');
std::string garbage() {
    std::string bytes;
    std::uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((x = x * 1664525 + 1013904223) >> 24);
    return bytes;
}
std::string withCredit(const std::string& value) {
    return kPrefs + "[fakemoney]\ncredit=" + value + "\n[stats]\nball7=-77.25\n";
}
std::string crlf(std::string text) {
    std::string out;
    for (char ch : text) out += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return out;
}
std::string withPref(const std::string& key, const std::string& value) {
    std::string text = kPlayed;
    const auto at = text.find(key + "=");
    const auto end = text.find('\n', at);
    return text.replace(at, end - at, key + "=" + value);
}

class BadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, StartAndPlay) {
    TempFolder folder;
    for (const auto& failure : playCase(GetParam(), folder.path())) ADD_FAILURE() << failure;
}

// A balance that is not a number reads as 0 with the first launch done: START tops it up.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, BadFiles,
    ::testing::Values(
        BadFile{"Empty", "", Kept::Nothing, "is empty", 5000},
        BadFile{"BinaryGarbage", garbage(), Kept::Aside, "is not a text file", 5000},
        BadFile{"TenMegabytes", kHuge, Kept::Aside, "is larger than a save file can be", 5000},
        BadFile{"ALineOfAMegabyte", withCredit(std::string(1'000'000, '7')), Kept::Copied,
                "is not a number", 0},
        BadFile{"MissingSection", kPrefs + "[stats]\nball7=-77.25\n", Kept::Read, nullptr, 0},
        BadFile{"DuplicateKeys",
                kPrefs + "[fakemoney]\ncredit=10\ncredit=20\n[stats]\nball7=-77.25\n", Kept::Copied,
                "fakemoney/credit more than once", 20},
        BadFile{"CrlfLineEnds", crlf(kPlayed), Kept::Read, nullptr, 1234.5},
        BadFile{"Utf8Bom", "\xEF\xBB\xBF" + kPlayed, Kept::Read, nullptr, 1234.5},
        BadFile{"Comments", "; my keno\n# notes\n" + kPlayed + "; the end\n", Kept::Read, nullptr,
                1234.5},
        BadFile{"Letters", withCredit("abc"), Kept::Copied, "is not a number", 0},
        BadFile{"NotANumber", withCredit("nan"), Kept::Copied, "is not a number", 0},
        BadFile{"Infinity", withCredit("inf"), Kept::Copied, "is not a number", 0},
        BadFile{"MinusInfinity", withCredit("-inf"), Kept::Copied, "is not a number", 0},
        BadFile{"BeyondADouble", withCredit("1e400"), Kept::Copied, "is not a number", 0},
        BadFile{"MinusZero", withCredit("-0"), Kept::Read, nullptr, 0},
        // A balance in credits could be infinite: a value beyond 2^52 is damaged, as one that
        // is not a number. From 2^51 quarters are no longer exact: such a value is read as it
        // is and said, since play from it must stay readable (the store writes nothing beyond
        // 2^52).
        BadFile{"HugeBalance", withCredit("1e308"), Kept::Copied, "is beyond 2^52", 0},
        BadFile{"LargestBalance", withCredit("1.7976931348623157e308"), Kept::Copied,
                "is beyond 2^52", 0},
        BadFile{"LargestExact", withCredit("2251799813685248"), Kept::Read, nullptr,
                2251799813685248.0},
        BadFile{"JustBeyondExact", withCredit("2251799813685248.5"), Kept::Read,
                "quarters are no longer exact", 2251799813685248.5},
        BadFile{"LargestReadable", withCredit("4503599627370496"), Kept::Read,
                "quarters are no longer exact", 4503599627370496.0},
        BadFile{"JustBeyondReadable", withCredit("4503599627370497"), Kept::Copied,
                "is beyond 2^52", 0},
        BadFile{"NegativeBalance", withCredit("-1234.5"), Kept::Read, "is below 0", -1234.5},
        BadFile{"HugeNegativeBalance", withCredit("-1e300"), Kept::Copied, "is beyond 2^52", 0},
        // Text that is not a save file of this game: its balance must not be replaced unread.
        BadFile{"ColonForm", "credit: 1234.5\nwins: 3\n", Kept::Aside,
                "holds none of the keys of a save file", 5000},
        BadFile{"Json", R"({"fakemoney": {"credit": 1234.5}})", Kept::Aside,
                "holds none of the keys of a save file", 5000},
        BadFile{"KeysOutsideAnySection", "credit=1234.5\nwins=3\n", Kept::Aside,
                "holds none of the keys of a save file", 5000},
        BadFile{"KeysInTheWrongSection", "[stats]\ncredit=1234.5\n", Kept::Aside,
                "holds none of the keys of a save file", 5000},
        BadFile{"OnlyBlankLines", "\n\r\n  \n", Kept::Nothing, "is empty", 5000},
        BadFile{"Denom37", withPref("denom", "37"), Kept::Read, "prefs/denom", 1234.5},
        BadFile{"Speedpick9", withPref("speedpick", "9"), Kept::Read, "prefs/speedpick", 1234.5},
        BadFile{"MusicHalf", withPref("music", "0.5"), Kept::Read, "prefs/music", 1234.5},
        BadFile{"ReadOnlyFile", kPlayed, Kept::Untouched, "is read-only", 1234.5,
                [](const fs::path& folder) {
                    fs::permissions(folder / core::kSaveFileName, fs::perms::owner_read);
                }},
        BadFile{"AFolderInItsPlace", "", Kept::Untouched, "is not a regular file", 5000,
                [](const fs::path& folder) {
                    fs::remove(folder / core::kSaveFileName);
                    fs::create_directory(folder / core::kSaveFileName);
                    writeFile(folder / core::kSaveFileName / "inside", "kept");
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// A program that says the save file's problems its own way (the fuzzers keep quiet) gets each
// line instead of standard error.
TEST(SaveFile, ProblemsGoToTheGivenReporter) {
    TempFolder folder;
    writeFile(folder.file(core::kSaveFileName), withPref("denom", "37"));
    std::vector<std::string> reported;
    StderrCapture capture;
    {
        platform::RecordingSound sound;
        platform::HeadlessDevice device;
        app::GameAppOptions options;
        options.dataFolder = folder.path();
        options.report = [&](const std::string& line) { reported.push_back(line); };
        app::GameApp game(options, sound, device);
        game.start();
    }
    EXPECT_TRUE(capture.lines().empty());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("prefs/denom"), std::string::npos) << reported[0];
}

// Runs `body` in a child process and reports its failures here; the child may give up its
// privileges or take a mount of its own without touching this process.
std::vector<std::string> inChild(const std::function<std::vector<std::string>()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {"no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string report;
        for (const auto& f : body()) report += f + "\n";
        const ssize_t wrote = ::write(pipeFds[1], report.data(), report.size());
        ::_exit(wrote == static_cast<ssize_t>(report.size()) ? 0 : 3);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::vector<std::string> failures;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) failures.push_back(line);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failures.push_back("the child ended with status " + std::to_string(status));
    return failures;
}

constexpr const char* kSkipped = "SKIPPED: ";

// A save folder that the player cannot write: as root the mode bits do not hold, so the
// game runs as the user nobody.
TEST(SaveFile, AFolderWithoutWritePermission) {
    TempFolder folder;
    const fs::path saves = folder.path() / "saves";
    fs::create_directory(saves);
    writeFile(saves / core::kSaveFileName, kPlayed);
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(saves, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                               fs::perms::others_exec);
    fs::permissions(saves / core::kSaveFileName,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const auto failures = inChild([&]() -> std::vector<std::string> {
        if (::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                ::setresuid(kNobody, kNobody, kNobody) != 0)
                return {std::string(kSkipped) + "cannot become the user nobody"};
        }
        BadFile c{"NoWritePermission", kPlayed, Kept::Untouched, "cannot write in", 1234.5};
        // The case writes the file itself; here it is already there and must stay so.
        const std::string before = readAll(saves / core::kSaveFileName);
        Outcome out = startAndPlay(saves);
        std::vector<std::string> f = out.failures;
        if (readAll(saves / core::kSaveFileName) != before) f.push_back("the file was changed");
        if (out.startCredit != c.startCredit) f.push_back("the stored balance was not read");
        int said = 0;
        for (const auto& line : out.stderrLines) {
            if (line.rfind("keno: ", 0) != 0) continue;
            ++said;
            if (line.find(c.complaint) == std::string::npos) f.push_back("unclear: " + line);
        }
        if (said != 1)
            f.push_back("expected one line on standard error, got " + std::to_string(said));
        return f;
    });
    fs::permissions(saves, fs::perms::owner_all);
    if (!failures.empty() && failures[0].rfind(kSkipped, 0) == 0) GTEST_SKIP() << failures[0];
    for (const auto& failure : failures) ADD_FAILURE() << failure;
}

std::vector<std::string> said(const Outcome& out);  // below

// A data folder to be made under a folder that the player cannot write: the line names the
// folder that cannot be made and why, not the "No such file or directory" of what follows.
TEST(SaveFile, AMissingFolderUnderOneWithoutWritePermission) {
    TempFolder folder;
    const fs::path locked = folder.path() / "locked";
    fs::create_directory(locked);
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const auto failures = inChild([&]() -> std::vector<std::string> {
        if (::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                ::setresuid(kNobody, kNobody, kNobody) != 0)
                return {std::string(kSkipped) + "cannot become the user nobody"};
        }
        const Outcome out = startAndPlay(locked / "new" / "keno");
        std::vector<std::string> f = out.failures;
        if (out.startCredit != 5000) f.push_back("not a first launch");
        const auto lines = said(out);
        const std::string named =
            "cannot create the folder " + (locked / "new").string() + " (Permission denied)";
        if (lines.size() != 1 || lines[0].find(named) == std::string::npos)
            f.push_back("expected one line naming \"" + named + "\", got " +
                        (lines.empty() ? "none" : lines[0]));
        return f;
    });
    fs::permissions(locked, fs::perms::owner_all);
    if (!failures.empty() && failures[0].rfind(kSkipped, 0) == 0) GTEST_SKIP() << failures[0];
    for (const auto& failure : failures) ADD_FAILURE() << failure;
    EXPECT_FALSE(fs::exists(locked / "new"));
}

// A full disk: a small file system of the child's own, filled to the last byte after the
// save file was put on it.
TEST(SaveFile, AFullDisk) {
    TempFolder folder;
    const auto failures = inChild([&]() -> std::vector<std::string> {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=64k") != 0)
            return {std::string(kSkipped) + "cannot mount a small file system here (" +
                    std::strerror(errno) + "); needs root with CAP_SYS_ADMIN"};
        const fs::path file = folder.path() / core::kSaveFileName;
        writeFile(file, kPlayed);
        {
            // Fill what is left.
            const int fd = ::open((folder.path() / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
            const std::string block(4096, 'f');
            while (::write(fd, block.data(), block.size()) > 0) {
            }
            const std::string byte(1, 'f');
            while (::write(fd, byte.data(), 1) > 0) {
            }
            ::close(fd);
        }
        Outcome out = startAndPlay(folder.path());
        std::vector<std::string> f = out.failures;
        if (readAll(file) != kPlayed) f.push_back("the file was changed");
        if (out.startCredit != 1234.5) f.push_back("the stored balance was not read");
        // One line for each file that could not be written, each naming it and the cause.
        std::set<std::string> named;
        for (const auto& line : out.stderrLines) {
            if (line.rfind("keno: ", 0) != 0) continue;
            if (line.find("No space left on device") == std::string::npos)
                f.push_back("unclear: " + line);
            for (const char* name : {"savedata.ini", "history.ini"})
                if (line.find(name) != std::string::npos && !named.insert(name).second)
                    f.push_back(std::string(name) + " named twice: " + line);
        }
        if (named.size() != 2) f.push_back("expected a line for each of the two files");
        if (out.notice != app::SaveNotice::CannotWrite) f.push_back("no notice of a full disk");
        ::umount2(folder.path().c_str(), MNT_DETACH);
        return f;
    });
    if (!failures.empty() && failures[0].rfind(kSkipped, 0) == 0) GTEST_SKIP() << failures[0];
    for (const auto& failure : failures) ADD_FAILURE() << failure;
}

// The lines a game said about its save file.
std::vector<std::string> said(const Outcome& out) {
    std::vector<std::string> lines;
    for (const auto& line : out.stderrLines)
        if (line.rfind("keno: ", 0) == 0) lines.push_back(line);
    return lines;
}
void expectOneLine(const Outcome& out, const std::string& naming) {
    const auto lines = said(out);
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "nothing said" : lines[0]);
    EXPECT_NE(lines[0].find(naming), std::string::npos) << lines[0];
}
unsigned modeOf(const fs::path& p) {
    struct stat info {};
    ::lstat(p.c_str(), &info);
    return info.st_mode & 07777;
}
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A second game on a folder that another game holds plays on from what it read and writes
// nothing: not the file, not a temporary file, not a copy aside.
TEST(OneWriterPerFolder, ASecondGamePlaysOnUnsavedAndSaysSo) {
    TempFolder folder;
    writeFile(folder.file(core::kSaveFileName), kPlayed);
    // The first game, as another process holds it: an flock of its own open of the lock file.
    const int other = ::open(folder.file("keno.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const auto before = namesIn(folder.path());
    const Outcome out = startAndPlay(folder.path());
    ::close(other);
    for (const auto& failure : out.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(out.startCredit, 1234.5);
    EXPECT_TRUE(out.openElsewhere);
    EXPECT_EQ(out.notice, app::SaveNotice::OpenElsewhere);
    expectOneLine(out, "Keno is open elsewhere");
    EXPECT_EQ(readAll(folder.file(core::kSaveFileName)), kPlayed);
    EXPECT_EQ(namesIn(folder.path()), before);
}

// The lock goes with the game: the next game on the folder saves.
TEST(OneWriterPerFolder, TheNextGameSaves) {
    TempFolder folder;
    writeFile(folder.file(core::kSaveFileName), kPlayed);
    const Outcome first = startAndPlay(folder.path());
    const std::string afterFirst = readAll(folder.file(core::kSaveFileName));
    EXPECT_NE(afterFirst, kPlayed);
    const Outcome second = startAndPlay(folder.path());
    EXPECT_FALSE(second.openElsewhere);
    EXPECT_TRUE(said(second).empty());
    EXPECT_NE(readAll(folder.file(core::kSaveFileName)), afterFirst);
}

// keno.lock removed, or replaced by a second game that took a new one, while a game runs: the
// first game sees it at its next write and saves nothing more, so the second game's saves
// stand. It stays on keno.lock, so an older game on the folder is never a second writer.
TEST(OneWriterPerFolder, AGameWhoseLockIsRemovedSavesNoMore) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced by another game's" : "removed");
        TempFolder folder;
        writeFile(folder.file(core::kSaveFileName), kPlayed);
        startAndPlay(folder.path());  // a first game makes the recall and keno.lock
        const std::string othersSave = kPrefs + "[fakemoney]\ncredit=4321\n";
        int other = -1;
        const Outcome out = startAndPlay(folder.path(), [&] {
            fs::remove(folder.file("keno.lock"));
            if (!replaced) return;
            other = ::open(folder.file("keno.lock").c_str(), O_RDWR | O_CREAT, 0600);
            ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
            writeFile(folder.file(core::kSaveFileName), othersSave);
        });
        const std::string recall = readAll(folder.file("history.ini"));
        if (other >= 0) ::close(other);
        for (const auto& failure : out.failures) ADD_FAILURE() << failure;
        expectOneLine(out, "keno.lock was removed or replaced");
        EXPECT_NE(said(out)[0].find("no longer saved"), std::string::npos);
        EXPECT_EQ(out.notice, app::SaveNotice::LockLost);
        if (replaced) {
            EXPECT_EQ(readAll(folder.file(core::kSaveFileName)), othersSave);
        }
        EXPECT_EQ(readAll(folder.file("history.ini")), recall);
    }
}

// Something other than the game's lock file under its name: the line names keno.lock and what
// is there, and says that the game is not saved; nothing in the folder changes.
TEST(OneWriterPerFolder, ALockFileThatIsNotAFileIsNamed) {
    struct Case {
        const char* kind;
        std::function<void(const fs::path& lockPath, const fs::path& outside)> plant;
    };
    const Case cases[] = {
        {"a symbolic link",
         [](const fs::path& lock, const fs::path& outside) { fs::create_symlink(outside, lock); }},
        {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
        {"a FIFO", [](const fs::path& lock, const fs::path&) { ::mkfifo(lock.c_str(), 0600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TempFolder work;
        const fs::path folder = work.path() / "saves";
        fs::create_directory(folder);
        writeFile(folder / core::kSaveFileName, kPlayed);
        writeFile(work.path() / "private", kPrivate);
        c.plant(folder / "keno.lock", work.path() / "private");
        const auto before = namesIn(folder);
        const Outcome out = startAndPlay(folder);
        for (const auto& failure : out.failures) ADD_FAILURE() << failure;
        expectOneLine(out, (folder / "keno.lock").string() + " is " + c.kind);
        EXPECT_NE(said(out)[0].find("this game is not saved"), std::string::npos) << said(out)[0];
        EXPECT_EQ(out.notice, app::SaveNotice::CannotWrite);
        EXPECT_EQ(out.startCredit, 1234.5);
        EXPECT_EQ(readAll(folder / core::kSaveFileName), kPlayed);
        EXPECT_EQ(readAll(work.path() / "private"), kPrivate);
        EXPECT_EQ(namesIn(folder), before);
    }
}

// A keno.lock of another user's that this one cannot open: the line names it and the cause.
TEST(OneWriterPerFolder, ALockFileOfAnotherUserIsNamed) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to play as another user than the lock's";
    TempFolder work;
    const fs::path folder = work.path() / "saves";
    fs::create_directory(folder);
    writeFile(folder / core::kSaveFileName, kPlayed);
    writeFile(folder / "keno.lock", "");
    fs::permissions(work.path(), fs::perms::owner_all | fs::perms::others_exec);
    ::chmod((folder / "keno.lock").c_str(), 0600);  // root's alone
    ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown((folder / core::kSaveFileName).c_str(), kNobody, kNobody), 0);
    const auto failures = inChild([&]() -> std::vector<std::string> {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0)
            return {std::string(kSkipped) + "cannot become the user nobody"};
        const Outcome out = startAndPlay(folder);
        std::vector<std::string> f = out.failures;
        const auto lines = said(out);
        const std::string named = "cannot open " + (folder / "keno.lock").string() +
                                  " (Permission denied); this game is not saved";
        if (lines.size() != 1 || lines[0].find(named) == std::string::npos)
            f.push_back("expected one line \"" + named + "\", got " +
                        (lines.empty() ? "none" : lines[0]));
        if (out.notice != app::SaveNotice::CannotWrite) f.push_back("no notice");
        return f;
    });
    if (!failures.empty() && failures[0].rfind(kSkipped, 0) == 0) GTEST_SKIP() << failures[0];
    for (const auto& failure : failures) ADD_FAILURE() << failure;
    EXPECT_EQ(readAll(folder / core::kSaveFileName), kPlayed);
}

// A save file or a recall that cannot be written: a line for it, naming the file and the cause,
// and the notice of that cause.
TEST(WriteFailures, AreSaidAndShownWhileTheyLast) {
    struct Case {
        const char* file;
        app::SaveNotice notice;
    };
    for (const Case c : {Case{"savedata.ini", app::SaveNotice::CannotWrite},
                         Case{"history.ini", app::SaveNotice::RecallNotKept}}) {
        SCOPED_TRACE(c.file);
        TempFolder folder;
        writeFile(folder.file(core::kSaveFileName), kPlayed);
        startAndPlay(folder.path());  // makes the recall
        const fs::path blocked = folder.file(c.file);
        fs::permissions(blocked, fs::perms::owner_read);
        const std::string before = readAll(blocked);
        const Outcome failing = startAndPlay(folder.path());
        EXPECT_EQ(readAll(blocked), before);
        expectOneLine(failing, blocked.string() + " is read-only");
        EXPECT_EQ(failing.notice, c.notice);
    }
}

// Names planted in the folder: a link is never followed, a FIFO never opened, and only our own
// temporaries that are regular files are cleared away.
struct Planted {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& outside)> plant;
    std::function<std::vector<std::string>(const fs::path& folder, const fs::path& outside,
                                           const Outcome& out)>
        check;
    friend void PrintTo(const Planted& c, std::ostream* os) { *os << c.name; }
};

class PlantedFiles : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedFiles, AreNeitherFollowedNorOpened) {
    TempFolder work;
    const fs::path folder = work.path() / "saves";
    const fs::path outside = work.path() / "private";
    fs::create_directory(folder);
    writeFile(outside, kPrivate);
    fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write);
    const auto failures = inChild([&] {
        ::alarm(60);  // a game waiting on a FIFO would wait for ever
        writeFile(folder / core::kSaveFileName, kPlayed);
        GetParam().plant(folder, outside);
        const Outcome out = startAndPlay(folder);
        auto f = out.failures;
        if (readAll(outside) != kPrivate) f.push_back("the file outside the folder was changed");
        for (const auto& g : GetParam().check(folder, outside, out)) f.push_back(g);
        return f;
    });
    for (const auto& failure : failures) ADD_FAILURE() << failure;
}

std::vector<std::string> savedNormally(const fs::path& folder, const Outcome& out) {
    std::vector<std::string> f;
    if (out.startCredit != 1234.5) f.push_back("the save file was not read");
    if (!said(out).empty()) f.push_back("unexpected: " + said(out)[0]);
    if (readAll(folder / core::kSaveFileName) == kPlayed) f.push_back("the game was not saved");
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    SaveFile, PlantedFiles,
    ::testing::Values(Planted{"TemporaryNameLinkedOutside",
                              [](const fs::path& folder, const fs::path& outside) {
                                  fs::create_symlink(outside, folder / "savedata.ini.tmp");
                              },
                              [](const fs::path& folder, const fs::path&, const Outcome& out) {
                                  auto f = savedNormally(folder, out);
                                  if (!fs::is_symlink(folder / "savedata.ini.tmp"))
                                      f.push_back("the planted link was removed or replaced");
                                  return f;
                              }},
                      Planted{"TemporaryNameAFifo",
                              [](const fs::path& folder, const fs::path&) {
                                  ::mkfifo((folder / "savedata.ini.tmp").c_str(), 0600);
                              },
                              [](const fs::path& folder, const fs::path&, const Outcome& out) {
                                  auto f = savedNormally(folder, out);
                                  if (fs::symlink_status(folder / "savedata.ini.tmp").type() !=
                                      fs::file_type::fifo)
                                      f.push_back("the FIFO was removed or replaced");
                                  return f;
                              }},
                      Planted{"StaleTemporariesOfAKilledGame",
                              [](const fs::path& folder, const fs::path&) {
                                  writeFile(folder / "savedata.ini.tmp", "[fakemoney]\ncre");
                                  writeFile(folder / "savedata.ini.tmp-00c0ffee0123",
                                            "[fakemoney]\ncredit=");
                                  writeFile(folder / "savedata.ini.tmp-notours", "the player's");
                              },
                              [](const fs::path& folder, const fs::path&, const Outcome& out) {
                                  auto f = savedNormally(folder, out);
                                  // history.ini: the game recall of the games played;
                                  // hotcold.ini: how often each number was drawn.
                                  const std::set<std::string> expected{"keno.lock", "savedata.ini",
                                                                       "history.ini", "hotcold.ini",
                                                                       "savedata.ini.tmp-notours"};
                                  if (namesIn(folder) != expected)
                                      f.push_back(
                                          "the folder does not hold just the file, the lock and "
                                          "the file that is not ours");
                                  return f;
                              }},
                      Planted{"SaveFileLinkedToAPrivateFile",
                              [](const fs::path& folder, const fs::path& outside) {
                                  fs::remove(folder / core::kSaveFileName);
                                  fs::create_symlink(outside, folder / core::kSaveFileName);
                              },
                              [](const fs::path& folder, const fs::path&, const Outcome& out) {
                                  std::vector<std::string> f;
                                  const auto lines = said(out);
                                  if (lines.size() != 1 ||
                                      lines[0].find("symbolic link") == std::string::npos)
                                      f.push_back("expected one line naming the link");
                                  if (out.startCredit != 5000)
                                      f.push_back("the linked file was read");
                                  if (!fs::is_symlink(folder / core::kSaveFileName))
                                      f.push_back("the link was replaced");
                                  for (const auto& name : namesIn(folder))
                                      if (fs::is_regular_file(fs::symlink_status(folder / name)) &&
                                          readAll(folder / name) == kPrivate)
                                          f.push_back(name + " holds a copy of the private file");
                                  return f;
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// A new folder and file are the player's alone whatever the umask; an existing file and its
// copies aside keep the mode the player gave it.
TEST(SaveFileModes, NewFilesArePrivateAndOldOnesKeepTheirMode) {
    for (const mode_t mask : {0000, 0022, 0077, 0277}) {
        TempFolder work;
        const fs::path folder = work.path() / "new" / "keno";
        const mode_t old = ::umask(mask);
        const Outcome out = startAndPlay(folder);
        ::umask(old);
        EXPECT_EQ(modeOf(work.path() / "new"), 0700u) << "umask " << mask;
        EXPECT_EQ(modeOf(folder), 0700u) << "umask " << mask;
        EXPECT_EQ(modeOf(folder / core::kSaveFileName), 0600u) << "umask " << mask;
    }
    for (const unsigned mode : {0600u, 0640u, 0664u}) {
        TempFolder folder;
        const fs::path file = folder.file(core::kSaveFileName);
        writeFile(file, withCredit("abc"));  // a damaged value: copied aside, then saved over
        ::chmod(file.c_str(), mode);
        startAndPlay(folder.path());
        EXPECT_EQ(modeOf(file), mode);
        EXPECT_EQ(modeOf(folder.file("savedata.ini.bad")), mode);
    }
}

// A damaged value in a key that the game seldom writes is copied aside once; the value the
// game uses replaces it at the next write moment, so the next start finds a clean file.
TEST(DamagedValues, AreSetAsideOnceAndTheNextSaveIsClean) {
    TempFolder folder;
    const std::string damaged = kPlayed + "[fakemoney]\nbonuses=abc\n";
    writeFile(folder.file(core::kSaveFileName), damaged);
    const Outcome first = startAndPlay(folder.path());
    expectOneLine(first, "fakemoney/bonuses");
    EXPECT_EQ(readAll(folder.file("savedata.ini.bad")), damaged);
    platform::IniFileStore reader(folder.path(), [](const std::string&) {});
    reader.open(core::kSaveFileName);
    EXPECT_EQ(reader.storedText("fakemoney", "bonuses"), std::optional<std::string>("0"));
    const Outcome second = startAndPlay(folder.path());
    EXPECT_TRUE(said(second).empty()) << said(second)[0];
    EXPECT_FALSE(fs::exists(folder.file("savedata.ini.bad2")));
}

// Starts that save nothing (the lobby shown, then the game ends) keep one copy of a damaged
// file, however often: the copy already kept is the copy.
TEST(DamagedValues, StartsThatSaveNothingKeepOneCopy) {
    TempFolder folder;
    const std::string damaged = kPlayed + "[fakemoney]\ngooseeggs=abc\n";
    writeFile(folder.file(core::kSaveFileName), damaged);
    for (int start = 0; start < 3; ++start) {
        StderrCapture quiet;
        platform::RecordingSound sound;
        platform::HeadlessDevice device;
        app::GameAppOptions options;
        options.dataFolder = folder.path();
        app::GameApp game(options, sound, device);
        game.start();
        for (int frame = 0; frame < 100; ++frame) game.runFrame(nullptr);
    }
    EXPECT_EQ(readAll(folder.file(core::kSaveFileName)), damaged);
    EXPECT_EQ(readAll(folder.file("savedata.ini.bad")), damaged);
    EXPECT_EQ(namesIn(folder.path()),
              (std::set<std::string>{"keno.lock", "savedata.ini", "savedata.ini.bad"}));
}

// A copy aside that cannot be made whole (here: a limit on the size of files the process may
// write, smaller than the file): it is not reported kept, no part of it stays, and the file it
// was to keep is never replaced, though the damaged value in it is not played.
TEST(DamagedValues, AFileWhoseCopyCannotBeMadeWholeIsNeverReplaced) {
    TempFolder folder;
    const std::string damaged = withCredit(std::string(700'000, '7') + "x");
    writeFile(folder.file(core::kSaveFileName), damaged);
    const auto failures = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
        const rlimit limit{64 << 10, 64 << 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const Outcome out = startAndPlay(folder.path());
        auto f = out.failures;
        const auto lines = said(out);
        if (lines.size() != 1 ||
            lines[0].find("the file is kept as it is and progress is not saved") ==
                std::string::npos)
            f.push_back("expected one line saying the file is kept as it is, got " +
                        (lines.empty() ? std::string("none") : lines[0]));
        if (out.startCredit != 0) f.push_back("the damaged balance was played");
        return f;
    });
    for (const auto& failure : failures) ADD_FAILURE() << failure;
    EXPECT_EQ(readAll(folder.file(core::kSaveFileName)), damaged);
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"keno.lock", "savedata.ini"}));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// A 4 GB file (sparse: it costs no disk) under a 1 GiB address-space limit: it is renamed
// aside, the same file under a new name, never read or copied.
TEST(HugeFiles, AreRenamedAsideUnread) {
    if (kSanitized) GTEST_SKIP() << "the sanitizers reserve more address space than the limit";
    TempFolder folder;
    const fs::path file = folder.file(core::kSaveFileName);
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_EQ(::ftruncate(fd, 4LL << 30), 0);
        ::close(fd);
    }
    struct stat before {};
    ::stat(file.c_str(), &before);
    const auto failures = inChild([&] {
        const rlimit limit{1UL << 30, 1UL << 30};
        ::setrlimit(RLIMIT_AS, &limit);
        const Outcome out = startAndPlay(folder.path());
        auto f = out.failures;
        const auto lines = said(out);
        if (lines.size() != 1 || lines[0].find("larger than a save file") == std::string::npos)
            f.push_back("expected one line saying the file is too large");
        if (out.startCredit != 5000) f.push_back("the game did not start afresh");
        return f;
    });
    for (const auto& failure : failures) ADD_FAILURE() << failure;
    struct stat aside {};
    ASSERT_EQ(::stat(folder.file("savedata.ini.bad").c_str(), &aside), 0);
    EXPECT_EQ(aside.st_ino, before.st_ino) << "copied, not renamed";
    EXPECT_EQ(aside.st_size, before.st_size);
    EXPECT_LT(fs::file_size(file), 4096u);
}

}  // namespace
