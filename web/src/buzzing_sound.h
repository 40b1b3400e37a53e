#pragma once
#include "core/sounds.h"
#include "platform/sound.h"
#include "web/src/page.h"

namespace web {

// The game's sounds, with a short buzz of the phone for a ball on a marked spot and for a
// win. The game plays those only while its sound is on, so the buzz is off with the sound.
class BuzzingSound final : public platform::Sound {
public:
    explicit BuzzingSound(platform::Sound& sound) : sound_(sound) {}

    void play(int sound) override {
        sound_.play(sound);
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

private:
    platform::Sound& sound_;
};

}  // namespace web
