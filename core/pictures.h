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
    // The extra screens over the lobby and the game screen, and the buttons that open them.
    PanelShade,       // over the whole screen: what is under a panel, dimmed
    PanelCard,        // the panel's own framed card
    PanelButton,      // a blank plate for a panel's controls: 0 normal, 1 lit, 2 disabled
    PanelOpenRecall,  // the opening buttons, labelled: 0 normal, 1 lit (its panel open)
    PanelOpenHelp,
    PanelOpenStats,
    // The additions' buttons on the game screen and in the lobby: 0 normal, 1 lit.
    PanelOpenSettings,  // opens the settings
    AutoButton,         // opens autoplay's choices; lit while autoplay runs
    // The statistics chart's plain bars: 0 games counted, 1 games expected, 2 a grid line.
    PanelBar = 60,
    Spot1 = 100,  // Spot1 + (K - 1) is spot K; frames are the spot states 0 to 3
    Spot80 = 179,
    // The cosmetic layer's pictures (fx/), drawn over the game's own.
    FxSpotFlash = 200,  // 0 a hit's burst, 1 its afterglow, 2 the ring of a drawn number
    FxBall,             // the ball in the board's band: 0 drawn, 1 hit
    FxBulbRing,         // a sign's ring of bulbs lit (core/bulb_ring.h), at the ring's size
    FxGlow,             // a pulse round a box, 0 faint to 3 bright; drawn at the box's size
    FxPressed,          // the shade over a held button, at the button's size
    FxSparkle,          // a twinkle: 0 small to 3 full
    FxWinPlate,         // the win over the board: 0 small, 1 big, 2 huge, 3 a top pay
    FxSignPlate,        // the sign's glass, hiding its word while the sign shows a win
    FxCoin,             // a spinning coin, one frame per turn
    // The keyboard's focus on the board, drawn kFocusRingReach beyond the spot on every side.
    FxFocusRing = 220,
};

inline constexpr int kBonusTextFrames = 24;
inline constexpr int kSpinnerFrames = 12;
inline constexpr int kFxCoinFrames = 6;
inline constexpr int kPanelBarFrames = 3;
inline constexpr double kFocusRingReach = 6;

constexpr int pictureId(Picture p) {
    return static_cast<int>(p);
}
constexpr int spotPicture(int k) {
    return pictureId(Picture::Spot1) + k - 1;
}

}  // namespace core
