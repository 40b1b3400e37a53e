#pragma once
#include <functional>

#include "core/sounds.h"
#include "platform/sound.h"
#include "web/src/page.h"

namespace web {

// The game's sounds, with a short buzz of the phone for a ball on a marked spot and for a
// win. The game plays those only while its sound is on (and its effects are not muted), so the
// buzz is off with the sound; the player's vibration setting (`buzzAllowed`) turns it off too.
class BuzzingSound final : public platform::Sound {
public:
    explicit BuzzingSound(platform::Sound& sound) : sound_(sound) {}

    void setVolume(int percent) override { sound_.setVolume(percent); }
    void play(int sound) override {
        sound_.play(sound);
        if (buzzAllowed && !buzzAllowed()) return;
        switch (static_cast<core::SoundId>(sound)) {
            case core::SoundId::Ding:
                vibrate(Buzz::Hit);
                break;
            case core::SoundId::Win:
            case core::SoundId::WinJackpot:
                vibrate(Buzz::Win);
                break;
            default:
                break;
        }
    }

    std::function<bool()> buzzAllowed;

private:
    platform::Sound& sound_;
};

}  // namespace web
