#pragma once

namespace core {

enum class SoundId : int {
    MenuSelect,  // the click of every accepted press
    Ding,        // a ball on a marked spot
    Dong,        // a ball on an unmarked spot
    Win,
    WinJackpot,
    Lose,
    Bonus,
    DoorCreak,
    DoorClose,
};
inline constexpr int kSoundCount = 9;

const char* soundName(SoundId id);

}  // namespace core
