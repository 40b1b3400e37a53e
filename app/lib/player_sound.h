#pragma once
#include "extras/settings.h"
#include "platform/sound.h"

namespace app {

// The program's sound as the player set it: nothing while the effects are muted, at the
// volume chosen otherwise. The rules' own sound switch (`music`) is the game's and is kept
// before this. At the default settings every sound goes through as it is.
class PlayerSound final : public platform::Sound {
public:
    PlayerSound(platform::Sound& sound, const extras::Settings& settings)
        : sound_(sound), settings_(settings) {}

    void play(int sound) override {
        if (settings_.effectsMuted) return;
        if (settings_.volume != applied_) {
            sound_.setVolume(settings_.volume);
            applied_ = settings_.volume;
        }
        sound_.play(sound);
    }

private:
    platform::Sound& sound_;
    const extras::Settings& settings_;
    int applied_ = 100;  // the device's own loudness until told otherwise
};

}  // namespace app
