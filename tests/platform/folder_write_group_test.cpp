// The files of one write moment written together (FolderWriteGroup): nothing on disk changes
// until the group is made, then each file is the newest text; the file replaced is kept as the
// next replacement's spare only while it is exactly what was left there.
#include "platform/folder_write_group.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data_folder_files.h"
#include "platform/folder_text_files.h"
#include "platform/ini_file_store.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "keno-group-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path file(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The temporaries of `name` in the folder: what a group keeps as spares.
std::vector<fs::path> temporariesOf(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (platform::isTemporaryOf(name, entry.path().filename().string()))
            found.push_back(entry.path());
    return found;
}

ino_t inodeOf(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A save file and a text file beside it in one folder, through one group, as the game has them.
struct Folder {
    explicit Folder(const fs::path& at) : at(at), store(at, report()), files(at, report()) {
        store.setWriteGroup(&group);
        files.setWriteGroup(&group);
        store.onSaving([this] { log.push_back("saving " + stored()); });
        store.onSaved([this] { log.push_back("saved " + stored()); });
        store.open("savedata.ini");
    }
    platform::IniFileStore::Reporter report() {
        return [this](const std::string& line) { problems.push_back(line); };
    }
    std::string stored() const { return store.storedText("fakemoney", "credit").value_or("-"); }
    void save(double credit) {
        store.write("fakemoney", "credit", credit);
        store.close();
    }
    void recall(const std::string& text) {
        files.replace(
            "history.ini", text, [this, text] { log.push_back("recalling " + text); },
            [this, text] { log.push_back("recalled " + text); });
    }
    fs::path file(const std::string& name) const { return at / name; }
    std::string spareText(const std::string& name) const {
        const auto spares = temporariesOf(at, name);
        return spares.size() == 1 ? readText(spares[0]) : std::to_string(spares.size()) + " spares";
    }

    fs::path at;
    std::vector<std::string> log;
    std::vector<std::string> problems;
    platform::IniFileStore store;
    platform::FolderTextFiles files;
    platform::FolderWriteGroup group;  // last: made and gone before the stores
};

bool holdsCredit(const std::string& text, const std::string& credit) {
    return text.find("credit = " + credit + "\n") != std::string::npos;
}

TEST(FolderWriteGroup, NothingChangesOnDiskUntilTheGroupIsMadeThenEveryFileAtOnce) {
    TempFolder temp;
    Folder f(temp.path());
    f.save(10);
    f.recall("one");
    f.log.clear();

    f.group.begin();
    f.save(20);
    f.recall("two");
    EXPECT_TRUE(holdsCredit(readText(f.file("savedata.ini")), "10"));
    EXPECT_EQ(readText(f.file("history.ini")), "one");
    EXPECT_TRUE(f.log.empty());
    f.group.end();

    EXPECT_TRUE(holdsCredit(readText(f.file("savedata.ini")), "20"));
    EXPECT_EQ(readText(f.file("history.ini")), "two");
    // Both begun before either is complete: a kill in between may leave either text of each.
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"saving 20", "recalling two", "saved 20", "recalled two"}));
    EXPECT_TRUE(f.problems.empty());
}

TEST(FolderWriteGroup, EachSaveOfAMomentReachesTheDiskButARecallOnlyItsNewestText) {
    TempFolder temp;
    Folder f(temp.path());
    f.group.begin();
    f.save(1);
    f.recall("first");
    f.save(2);  // a second write moment in the same frame: the first goes to disk as it was
    f.recall("second");
    f.group.end();
    EXPECT_EQ(f.log, (std::vector<std::string>{"saving 1", "recalling first", "saved 1",
                                               "recalled first", "saving 2", "recalling second",
                                               "saved 2", "recalled second"}));

    f.log.clear();
    f.group.begin();
    f.recall("third");
    f.recall("fourth");
    f.group.end();
    EXPECT_EQ(f.log, (std::vector<std::string>{"recalling fourth", "recalled fourth"}));
    EXPECT_EQ(readText(f.file("history.ini")), "fourth");
}

TEST(FolderWriteGroup, TwoFilesTakeTurnsAndTheSpareGoesWithTheGroup) {
    TempFolder temp;
    {
        Folder f(temp.path());
        f.save(1);
        const ino_t first = inodeOf(f.file("savedata.ini"));
        ::chmod(f.file("savedata.ini").c_str(), 0640);  // the player's own mode
        f.save(2);
        const ino_t second = inodeOf(f.file("savedata.ini"));
        f.save(3);
        EXPECT_NE(first, second);
        EXPECT_EQ(inodeOf(f.file("savedata.ini")), first);
        EXPECT_TRUE(holdsCredit(f.spareText("savedata.ini"), "2"));
        struct stat info {};
        ::lstat(f.file("savedata.ini").c_str(), &info);
        EXPECT_EQ(info.st_mode & 07777, 0640u);
    }
    EXPECT_EQ(namesIn(temp.path()), (std::set<std::string>{"keno.lock", "savedata.ini"}));
}

// What may stand at a spare's name by the next save, put there by someone else.
struct Planted {
    const char* name;
    void (*plant)(const fs::path& spare, const fs::path& outside);
};

class ChangedSpares : public ::testing::TestWithParam<Planted> {};

TEST_P(ChangedSpares, AreNeverWrittenOver) {
    TempFolder temp;
    TempFolder elsewhere;
    const fs::path outside = elsewhere.file("private");
    std::ofstream(outside) << "not the game's";
    Folder f(temp.path());
    f.save(1);
    f.save(2);
    const auto spares = temporariesOf(temp.path(), "savedata.ini");
    ASSERT_EQ(spares.size(), 1u);
    fs::remove(spares[0]);
    GetParam().plant(spares[0], outside);
    const auto planted = fs::symlink_status(spares[0]).type();
    const std::string plantedText = readText(spares[0]);

    f.save(3);
    EXPECT_TRUE(holdsCredit(readText(f.file("savedata.ini")), "3"));
    EXPECT_EQ(readText(outside), "not the game's");
    EXPECT_EQ(fs::symlink_status(spares[0]).type(), planted);
    EXPECT_EQ(readText(spares[0]), plantedText);
    EXPECT_TRUE(f.problems.empty());
}

INSTANTIATE_TEST_SUITE_P(
    FolderWriteGroup, ChangedSpares,
    ::testing::Values(Planted{"ALinkOutside",
                              [](const fs::path& spare, const fs::path& outside) {
                                  fs::create_symlink(outside, spare);
                              }},
                      Planted{"AnotherFile",
                              [](const fs::path& spare, const fs::path&) {
                                  std::ofstream(spare) << "theirs";
                              }},
                      Planted{"AHardLinkToTheirs",
                              [](const fs::path& spare, const fs::path& outside) {
                                  fs::create_hard_link(outside, spare);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// The files beside the save file ride on its flush of the folder: until it comes, the file
// their last swap put aside may still be theirs on the device, so it is not written over.
TEST(FolderWriteGroup, ASpareWhoseSwapWasNotFlushedIsLeftAsItIs) {
    TempFolder temp;
    Folder f(temp.path());
    f.save(1);
    f.recall("one");
    f.recall("two");
    ASSERT_EQ(f.spareText("history.ini"), "one");
    f.recall("three");  // no save since "two": "one" stays where it is
    EXPECT_EQ(f.spareText("history.ini"), "one");
    EXPECT_EQ(readText(f.file("history.ini")), "three");
    f.save(2);  // the folder flushed
    f.recall("four");
    EXPECT_EQ(f.spareText("history.ini"), "three");
    EXPECT_EQ(readText(f.file("history.ini")), "four");
}

}  // namespace
