#pragma once

// The pictures of the game, by name. The art draws each one; the logic only names it and
// chooses its frame.

namespace core {

enum class Picture : int {
    LobbyBackground,
    GameBackground,
    StartRoll,       // frames: 0 enabled, 1 disabled
    BetOne,          // 0 enabled, 1 disabled
    BetMax,          // 0 enabled, 1 disabled
    QuickPick,       // 0 enabled, 1 disabled
    Erase,           // 0 enabled, 1 disabled
    SpeedPick,       // one frame per setting: 0 slow, 1 medium, 2 fast
    OpenButtonLong,  // one look
    HomeButton,
    Crown,
    BonusActivatedLeft,
    BonusActivatedRight,
    BonusLoseLeft,
    BonusLoseRight,
    BonusWinLeft,
    BonusWinRight,
    BonusText,  // animated free-play title
    AdTransparent,
    AdContinue,
    AdSpinner,  // animated
    Music,      // 0 sound on, 1 sound off
    Play,
    ExitApp,
    De25,  // denomination buttons: 0 normal, 1 selected
    De50,
    De100,
    De200,
    De500,
    De1000,
    De2500,
    Spot1 = 100,  // Spot1 + (K - 1) is spot K; frames are the spot states 0 to 3
    Spot80 = 179,
};

inline constexpr int kBonusTextFrames = 24;
inline constexpr int kSpinnerFrames = 12;

constexpr int pictureId(Picture p) {
    return static_cast<int>(p);
}
constexpr int spotPicture(int k) {
    return pictureId(Picture::Spot1) + k - 1;
}

}  // namespace core
