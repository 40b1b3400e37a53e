// The player's sound and device between the game and the program's: unchanged at the default
// settings, silent when muted, at the chosen volume, and without vibration when it is off.
#include "app/lib/player_sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lib/player_device.h"

namespace {

// The program's sound, keeping what it was asked in order.
struct Heard final : platform::Sound {
    void play(int sound) override { log.push_back("play " + std::to_string(sound)); }
    void setVolume(int percent) override { log.push_back("volume " + std::to_string(percent)); }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(PlayerSound, AtTheDefaultsEverySoundGoesThroughAsItIs) {
    Heard heard;
    extras::Settings settings;
    app::PlayerSound sound(heard, settings);
    sound.play(3);
    sound.play(7);
    EXPECT_EQ(heard.log, (Log{"play 3", "play 7"}));
}

TEST(PlayerSound, MutedNothingPlaysAndAVolumeIsSetOnceBeforeTheNextSound) {
    Heard heard;
    extras::Settings settings;
    app::PlayerSound sound(heard, settings);
    settings.effectsMuted = true;
    sound.play(1);
    EXPECT_TRUE(heard.log.empty());
    settings.effectsMuted = false;
    settings.volume = 50;
    sound.play(2);
    sound.play(3);
    settings.volume = 100;
    sound.play(4);
    EXPECT_EQ(heard.log, (Log{"volume 50", "play 2", "play 3", "volume 100", "play 4"}));
}

struct Buzzer final : platform::Device {
    int displayWidth() override { return 1; }
    void minimise() override {}
    void quit() override {}
    void vibrate(int milliseconds) override { buzzes.push_back(milliseconds); }
    std::vector<int> buzzes;
};

TEST(PlayerDevice, VibratesOnlyWhileTheSettingIsOn) {
    Buzzer buzzer;
    extras::Settings settings;
    app::PlayerDevice device(buzzer, settings);
    device.vibrate(20);
    settings.vibration = false;
    device.vibrate(30);
    EXPECT_EQ(buzzer.buzzes, (std::vector<int>{20}));
}

}  // namespace
