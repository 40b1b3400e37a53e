#pragma once

// The player's settings of the additions: sound, vibration, motion, turbo, autoplay's stops and
// the session's reminder. Never the rules' own preferences (the sound button's `music`, the
// speed of the draw), which stay in the save file.

namespace extras {

// How many of the game's frames run for each frame the screen shows; Instant runs a game to
// its end in one shown frame.
enum class Turbo { Normal = 1, Double = 2, Quadruple = 4, Instant = 0 };

struct Settings {
    bool effectsMuted = false;
    int volume = 100;  // percent of the sounds' loudness
    bool vibration = true;
    bool reducedMotion = false;
    Turbo turbo = Turbo::Normal;
    // Autoplay stops on a free-play bonus, on a single win of at least this many credits
    // (0: never), and when the balance falls below this many credits (0: never).
    bool stopOnBonus = true;
    double stopOnWinOf = 0;
    double stopBelowBalance = 0;
    int reminderMinutes = 0;  // 0: no reminder; else 15, 30 or 60
};

}  // namespace extras
