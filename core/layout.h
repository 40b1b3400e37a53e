#pragma once
#include <array>

#include "core/game_state.h"

// Where everything stands on the two screens, in layout units (960 x 640, x to the right,
// y downward, boxes by their top-left corner). The drawing and the pointer tests both read
// this table, and the spot grid is the one the last-number markers are placed by.

namespace core::layout {

struct Rect {
    double x, y, w, h;
    double centreX() const { return x + w / 2; }
    double centreY() const { return y + h / 2; }
    // Half-open, as an object's box takes a press: the right and bottom edges are outside.
    constexpr bool contains(double px, double py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
};

inline constexpr double kWidth = 960;
inline constexpr double kHeight = 640;

// ---- Game screen ----

// Spot K stands in column (K-1) mod 10 and row (K-1) div 10; a wider gap parts 1-40 from 41-80.
inline constexpr double kSpotLeft = 284;
inline constexpr double kSpotPitch = 65;
inline constexpr std::array<double, 8> kSpotRowY{130, 180, 230, 280, 360, 410, 460, 510};
inline constexpr double kSpotWidth = 60;
inline constexpr double kSpotHeight = 46;
constexpr Rect spot(int k) {
    const int c = (k - 1) % 10;
    const int r = (k - 1) / 10;
    return {kSpotLeft + kSpotPitch * c, kSpotRowY[static_cast<std::size_t>(r)], kSpotWidth,
            kSpotHeight};
}
// The spot whose box holds the point, or 0.
constexpr int spotAt(double x, double y) {
    for (int k = 1; k <= kSpots; ++k)
        if (spot(k).contains(x, y)) return k;
    return 0;
}
// The first last-number marker, beside the "LAST NUMBER" label, in the last-number window
// (where the free-play counters stand during the bonus).
inline constexpr Rect kLastNumberCrown{64, 395, kSpotWidth, kSpotHeight};
inline constexpr Rect kLastNumberWindow{8, 388, 264, 60};
inline constexpr double kLastNumberLabelX = 130;  // left edge of "LAST" / "NUMBER"
inline constexpr double kLastNumberLabelY = 396;

// The bonus hint, centred at the top left.
inline constexpr double kHintCentreX = 140;
inline constexpr double kHintTop = 8;
inline constexpr double kHintLineHeight = 21;

// The paytable column below the hint.
inline constexpr double kPaytableLeft = 24;
inline constexpr double kPaytableRight = 256;
inline constexpr double kPaytableTop = 126;
inline constexpr double kPaytableLineHeight = 23;

// Quick pick, erase and speed, in a row below the paytable.
inline constexpr Rect kQuickPick{8, 318, 86, 46};
inline constexpr Rect kErase{99, 318, 86, 46};
inline constexpr Rect kSpeedPick{190, 318, 86, 46};

// MARKED and HIT, one above the other on the left, above the bottom bar.
inline constexpr Rect kMarkedBox{12, 462, 256, 40};
inline constexpr Rect kHitBox{12, 510, 256, 40};

// The instruction line, centred in the gap between the two halves of the board.
inline constexpr double kInstructionCentreX = kSpotLeft + (kSpotPitch * 9 + kSpotWidth) / 2;
inline constexpr double kInstructionTop = 331;

// The bottom bar: denomination label, BET, PAID and CREDIT boxes, then the buttons.
inline constexpr Rect kBottomBar{0, 564, 960, 76};
inline constexpr Rect kDenomLabel{6, 572, 62, 60};
inline constexpr Rect kBetBox{72, 572, 100, 60};
inline constexpr Rect kPaidBox{176, 572, 140, 60};
inline constexpr Rect kCreditBox{320, 572, 200, 60};
inline constexpr Rect kOpenButtonLong = kCreditBox;  // touching the CREDIT box toggles it
inline constexpr Rect kBetOne{530, 572, 96, 60};
inline constexpr Rect kBetMax{631, 572, 96, 60};
inline constexpr Rect kStartRoll{732, 572, 142, 60};
inline constexpr Rect kHomeButton{880, 572, 74, 60};

// The curtains and what stands over them.
inline constexpr double kDoorWidth = 480;
inline constexpr double kDoorHeight = 640;
inline constexpr Rect kBonusText{0, 0, 280, 118};  // in the place of the hidden bonus hint
inline constexpr double kBonusTotalCentreX = 480;
inline constexpr double kBonusTotalTop = 270;

// The ad overlay.
inline constexpr Rect kAdTransparent{0, 0, 960, 640};
inline constexpr Rect kAdContinue{400, 370, 160, 60};
inline constexpr double kAdSpinnerSize = 72;  // drawn centred on its position (480, 320)
inline constexpr double kSummaryCentreX = 480;
inline constexpr double kSummaryTop = 200;
inline constexpr double kSummaryLineHeight = 44;

// ---- Lobby ----
inline constexpr double kLobbyHintY = 158;
inline constexpr double kBalanceY = 196;
inline constexpr double kTickerY = 240;
inline constexpr double kDenomButtonY = 300;
inline constexpr double kDenomButtonWidth = 112;
inline constexpr double kDenomButtonHeight = 72;
inline constexpr double kDenomButtonGap = 12;
constexpr Rect denomButton(int index) {  // 0 to 6, left to right
    const double row = 7 * kDenomButtonWidth + 6 * kDenomButtonGap;
    return {kWidth / 2 - row / 2 + index * (kDenomButtonWidth + kDenomButtonGap), kDenomButtonY,
            kDenomButtonWidth, kDenomButtonHeight};
}
inline constexpr Rect kPlay{370, 420, 220, 96};
inline constexpr Rect kMusic{40, 540, 96, 72};
inline constexpr Rect kExitApp{824, 540, 96, 72};

// ---- Panels: extra screens over either screen ----

// The opening buttons, HELP, RECALL and STATS side by side: in the lobby's bottom bar between
// the sound and exit buttons, and on the game screen in the free strip right of the banner.
inline constexpr double kPanelOpenWidth = 120;
inline constexpr double kPanelOpenHeight = 44;
inline constexpr double kPanelOpenGap = 12;
inline constexpr double kLobbyPanelOpenLeft =
    kWidth / 2 - (3 * kPanelOpenWidth + 2 * kPanelOpenGap) / 2;
inline constexpr double kLobbyPanelOpenY = 544;
inline constexpr double kGamePanelOpenWidth = 96;
inline constexpr double kGamePanelOpenGap = 8;
inline constexpr double kGamePanelOpenLeft = 652;
inline constexpr double kGamePanelOpenY = 4;
constexpr Rect panelOpenButton(bool lobby, int index) {  // 0 to 2, left to right
    return lobby ? Rect{kLobbyPanelOpenLeft + index * (kPanelOpenWidth + kPanelOpenGap),
                        kLobbyPanelOpenY, kPanelOpenWidth, kPanelOpenHeight}
                 : Rect{kGamePanelOpenLeft + index * (kGamePanelOpenWidth + kGamePanelOpenGap),
                        kGamePanelOpenY, kGamePanelOpenWidth, kPanelOpenHeight};
}
// The card of an open panel, clear of the opening buttons (which stay over it): a press
// outside the card closes the panel.
inline constexpr double kPanelCardWidth = 880;
inline constexpr double kPanelCardHeight = 516;
constexpr Rect panelCard(bool lobby) {
    return {(kWidth - kPanelCardWidth) / 2, lobby ? 16.0 : 60.0, kPanelCardWidth, kPanelCardHeight};
}
inline constexpr Rect kPanelButton{0, 0, 112, 44};  // the size of a panel's own controls

}  // namespace core::layout
