// The settings' own file: what it holds reads back the same, a damaged one is set aside for the
// defaults with one line said, and a file that cannot be written leaves the game playing.
#include "extras/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "extras/additions.h"
#include "extras/settings_panel.h"
#include "tests/extras/added_game.h"

namespace {

using extras::Settings;
using extras::Turbo;
namespace fs = std::filesystem;

// Each value set here differs from its default, so a key lost in writing or reading comes back as
// the default and fails the comparison.
Settings unusual() {
    Settings s;
    s.effectsMuted = true;
    s.volume = 25;
    s.vibration = false;
    s.reducedMotion = true;
    s.turbo = Turbo::Instant;
    s.stopOnBonus = false;
    s.stopOnWinOf = 500;
    s.stopBelowBalance = 100;
    s.reminderMinutes = 30;
    return s;
}

// Compares the written form, not the fields: a field that formatSettings left out would go
// unnoticed here.
bool same(const Settings& a, const Settings& b) {
    return extras::formatSettings(a) == extras::formatSettings(b);
}

// Binary mode keeps the line ends as given. The temporary stream closes with the statement, so the
// text is in the file on return.
void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A missing file and an empty one both give an empty string; fs::exists tells them apart.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(SettingsFile, WhatIsWrittenReadsBackTheSameAndMissingKeysKeepTheirDefaults) {
    Settings back;
    std::string problem;
    ASSERT_TRUE(extras::parseSettings(extras::formatSettings(unusual()), back, problem));
    EXPECT_TRUE(same(back, unusual()));

    Settings partial;
    // CRLF line ends and an empty line are accepted. Only volume is named, so 50 is the one value
    // that differs from the defaults.
    ASSERT_TRUE(extras::parseSettings("[settings]\r\nvolume=50\r\n\r\n", partial, problem));
    Settings expected;
    expected.volume = 50;
    EXPECT_TRUE(same(partial, expected));
}

TEST(SettingsFile, AValueOutOfItsRangeOrAStrangeLineIsRefused) {
    for (const char* text :
         {"volume=101", "volume=-1", "volume=50.5", "turbo=3", "reminderminutes=20",
          "effectsmuted=2", "vibration=yes", "stoponwinof=-1", "stopbelowbalance=nan",
          "stoponwinof=inf", "loudness=3", "volume", "=1", "[other]"}) {
        // Starts from unusual values because a reader that fell back to the defaults on refusal
        // would go unnoticed if it started from them.
        Settings s = unusual();
        std::string problem;
        EXPECT_FALSE(extras::parseSettings(std::string("[settings]\n") + text + "\n", s, problem))
            << text;
        EXPECT_NE(problem.find("line 2"), std::string::npos) << problem;
        EXPECT_TRUE(same(s, unusual())) << "a refused file changes nothing: " << text;
    }
}

TEST(SettingsFile, TheGameStartsWithTheSettingsItKeptAndAppliesThem) {
    testing_support::TempFolder folder;
    write(folder.path() / extras::kSettingsFile, extras::formatSettings(unusual()));
    extras_testing::AddedGame g(folder.path());
    EXPECT_TRUE(same(g.world().additions->settings, unusual()));
    EXPECT_TRUE(g.world().reducedMotion);
    EXPECT_TRUE(g.reports.empty());
}

TEST(SettingsFile, WithoutAFileTheDefaultsHoldWithLessMotionAsTheDeviceAsks) {
    for (const bool asks : {false, true}) {
        testing_support::TempFolder folder;
        extras_testing::AddedGame g(folder.path(), asks);
        Settings expected;
        expected.reducedMotion = asks;
        EXPECT_TRUE(same(g.world().additions->settings, expected));
        EXPECT_EQ(g.world().reducedMotion, asks);
        EXPECT_FALSE(fs::exists(folder.path() / extras::kSettingsFile)) << "nothing written yet";
    }
}

TEST(SettingsFile, ADamagedFileIsSetAsideForTheDefaultsWithOneLine) {
    testing_support::TempFolder folder;
    // The control byte at the end checks that the report spells it out as the four characters \x01
    // instead of passing it on raw.
    const std::string damaged = "[settings]\nvolume=loud\x01\n";
    write(folder.path() / extras::kSettingsFile, damaged);
    extras_testing::AddedGame g(folder.path());
    EXPECT_TRUE(same(g.world().additions->settings, Settings{}));
    ASSERT_EQ(g.reports.size(), 1u);
    EXPECT_NE(g.reports[0].find("settings.ini line 2"), std::string::npos) << g.reports[0];
    EXPECT_NE(g.reports[0].find("\\x01"), std::string::npos) << "quoted printable";
    EXPECT_NE(g.reports[0].find("settings.ini.bad"), std::string::npos) << g.reports[0];
    EXPECT_EQ(read(folder.path() / "settings.ini.bad"), damaged);
    EXPECT_FALSE(fs::exists(folder.path() / extras::kSettingsFile));
}

// Files that refuse every write.
struct Unwritable final : platform::TextFiles {
    std::optional<std::string> read(const std::string&, std::string&) override {
        return std::nullopt;
    }
    bool replace(const std::string&, const std::string&) override {
        ++tries;
        return false;
    }
    std::string setAside(const std::string&) override { return {}; }
    int tries = 0;
};

TEST(SettingsFile, AFileThatCannotBeWrittenLeavesTheSettingAndTheGamePlaying) {
    testing_support::TempFolder folder;
    extras_testing::AddedGame g(folder.path());
    Unwritable files;
    // Swapped in after the start, so the game has already read its folder and the refusals begin
    // with the first press.
    g.world().additions->settingsFile.files = &files;
    g.toGameScreen();
    g.tap(core::added::kSettings);
    auto* panel = dynamic_cast<extras::SettingsPanel*>(g.open());
    ASSERT_NE(panel, nullptr);
    g.tap(panel->controlBox(extras::SettingsPanel::Control::ReducedMotion));
    // One press makes one attempt; the refusal neither repeats it at once nor takes the setting
    // back.
    EXPECT_EQ(files.tries, 1);
    EXPECT_TRUE(g.world().additions->settings.reducedMotion);
    EXPECT_TRUE(g.world().reducedMotion);
    g.harness.back();
    // A finished game adds to either wins or losses, so their sum grows by one whichever way it
    // ends.
    const double games = g.world().s.wins + g.world().s.losses;
    g.playOneGame();
    EXPECT_EQ(g.world().s.wins + g.world().s.losses, games + 1);
}

}  // namespace
