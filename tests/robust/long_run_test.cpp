// What a game left running for hours keeps must not grow with the hours.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ini_file_store.h"
#include "platform/simulated_ads.h"
#include "tests/support/keno_world.h"

namespace {

// The advertising service is asked for something at every visit of the game screen and at
// every twelfth losing game; its log of calls keeps only the latest.
TEST(LongRun, TheAdvertisingServiceKeepsOnlyItsLatestCalls) {
    std::uint64_t frame = 0;
    platform::SimulatedAds ads([&] { return frame; });
    for (int i = 0; i < 100'000; ++i) {
        ads.moveBanner(i, 0);
        ++frame;
    }
    EXPECT_LT(ads.calls().size(), 2 * platform::SimulatedAds::kCallsKept);
    EXPECT_GE(ads.calls().size(), platform::SimulatedAds::kCallsKept);
    EXPECT_EQ(ads.calls().back(), "moveBanner 99999 0");
    EXPECT_EQ(ads.calls()[ads.calls().size() - 2], "moveBanner 99998 0");
}

std::string fileAfter(int writes) {
    testing_support::TempFolder folder;
    std::ofstream(folder.file("savedata.ini"))
        << "; my notes\n[prefs]\ndenom=25\nmine=keep me\n[fakemoney]\ncredit=5\nwins=1\n";
    {
        platform::IniFileStore store(folder.path(), [](const std::string&) {});
        store.setDurable(false);
        store.open("savedata.ini");
        for (int i = 1; i <= writes; ++i) {
            store.write("fakemoney", "credit", writes - i + 0.25);
            store.write("stats", "ball7", i % 2 ? i : 1);
            if (i % 7 == 0 || i == writes) store.close();
        }
    }
    std::ifstream in(folder.file("savedata.ini"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every write of the save file gives the store a value to keep; a long game writes thousands,
// and the store keeps only what the file holds. Whatever it does about that must not show in
// the file: the same keys in the same order, the player's comment and keys, the last values.
TEST(LongRun, ThousandsOfWritesLeaveTheFileAsOneWriteWould) {
    const std::string once = fileAfter(1);
    EXPECT_NE(once.find("; my notes"), std::string::npos) << once;
    EXPECT_NE(once.find("keep me"), std::string::npos) << once;
    EXPECT_EQ(fileAfter(5000), once);
}

}  // namespace
