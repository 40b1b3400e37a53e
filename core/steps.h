#pragma once

// The timed steps of the game, each fired by its owner's one-shot timer.

namespace core {

enum Step : int {
    // owned by StartRoll
    DrawNextBall,
    SettleGame,
    BeginBonus,
    DrawNextBonusBall,
    SettleBonusPlay,
    EndBonusPlay,
    FinishBonus,
    CountAdGame,
    OpenAdOverlay,
    RunInterstitial,
    CloseAdOverlay,
    // owned by the left door of a curtain
    LiftCurtain,
    // owned by ControllerGame
    ToggleBlink,
    PlaceBanner,
    // owned by QuickPick
    PickNextSpot,
    // owned by the lobby's Controller
    AdvanceTicker,
};

}  // namespace core
