/*
 * Routes a picture id and frame number to the function that paints them, and reports how far a
 * picture reaches outside its box. paintPicture tries the window's own ids first, then
 * paintEffect, then the denomination range, then the remaining pictures; the first match paints
 * and returns true. It also unpacks the frame, so each painter receives a state, index or flag in
 * its own terms.
 */
#include "art/paintings.h"

namespace art {

using core::Picture;

Bleed bleed(int picture) {
    // The order is left, top, right, bottom, so only the top edge gains room, 4 units of it.
    if (picture == core::pictureId(Picture::Crown)) return {0, kCrownRise, 0, 0};
    return {};
}

bool paintPicture(Painter& p, int picture, int frame) {
    // These ids are plain int constants rather than Picture values, so they are matched before the
    // cast further down.
    switch (picture) {
        case kSpotLookPicture:
            // The frame carries two values: 103 gives state 3 with fitted true, while 3 gives the
            // same state unfitted. This works only while states and numbers stay below
            // kSpotFitted; the highest number, 80, becomes 180 when fitted.
            paintSpotLook(p, frame % kSpotFitted, frame >= kSpotFitted);
            return true;
        case kSpotNumberPicture:
            paintSpotNumber(p, frame % kSpotFitted, frame >= kSpotFitted);
            return true;
        case kBannerPicture:
            paintBanner(p, frame == kBannerDimmed);
            return true;
        case kInterstitialPicture:
            paintInterstitial(p);
            return true;
        default:
            break;
    }
    // False here means the id is not an effect, so the search goes on.
    if (paintEffect(p, picture, frame)) return true;
    // Relies on the denomination ids being consecutive: De25 gives index 0 and the id two above it
    // gives index 2.
    if (picture >= core::pictureId(Picture::De25) && picture <= core::pictureId(Picture::De2500)) {
        paintDenomination(p, picture - core::pictureId(Picture::De25), frame == 1);
        return true;
    }
    switch (static_cast<Picture>(picture)) {
        case Picture::LobbyBackground:
            paintLobbyBackground(p);
            return true;
        case Picture::GameBackground:
            paintGameBackground(p);
            return true;
        case Picture::StartRoll:
        case Picture::BetOne:
        case Picture::BetMax:
        case Picture::QuickPick:
        case Picture::Erase:
        case Picture::SpeedPick:
            paintPlayButton(p, static_cast<Picture>(picture), frame);
            return true;
        case Picture::OpenButtonLong:
            paintCreditToggle(p);
            return true;
        case Picture::HomeButton:
            paintHome(p);
            return true;
        case Picture::Crown:
            paintCrown(p);
            return true;
        case Picture::BonusActivatedLeft:
            paintDoor(p, CurtainKind::BonusStart, true);
            return true;
        case Picture::BonusActivatedRight:
            paintDoor(p, CurtainKind::BonusStart, false);
            return true;
        case Picture::BonusLoseLeft:
            paintDoor(p, CurtainKind::Lose, true);
            return true;
        case Picture::BonusLoseRight:
            paintDoor(p, CurtainKind::Lose, false);
            return true;
        case Picture::BonusWinLeft:
            paintDoor(p, CurtainKind::Win, true);
            return true;
        case Picture::BonusWinRight:
            paintDoor(p, CurtainKind::Win, false);
            return true;
        case Picture::BonusText:
            paintBonusTitle(p, frame);
            return true;
        case Picture::AdTransparent:
            paintAdOverlay(p);
            return true;
        case Picture::AdContinue:
            paintContinue(p);
            return true;
        case Picture::AdSpinner:
            paintSpinner(p, frame);
            return true;
        case Picture::Music:
            // Frame 0 is sound on; any other frame paints it off.
            paintMusic(p, frame == 0);
            return true;
        case Picture::Play:
            paintPlay(p);
            return true;
        case Picture::ExitApp:
            paintExit(p);
            return true;
        case Picture::PanelBar:
            paintPanelBar(p, frame);
            return true;
        case Picture::PanelShade:
            paintPanelShade(p);
            return true;
        case Picture::PanelCard:
            paintPanelCard(p);
            return true;
        case Picture::PanelButton:
            paintPanelButton(p, frame);
            return true;
        case Picture::PanelOpenRecall:
        case Picture::PanelOpenHelp:
        case Picture::PanelOpenStats:
        case Picture::PanelOpenSettings:
        case Picture::AutoButton:
            // The painter takes its label from the picture and falls back to STATS, so a picture
            // added to this group needs its own case in openLabel.
            paintPanelOpen(p, static_cast<Picture>(picture), frame == 1);
            return true;
        case Picture::FxFocusRing:
            paintFocusRing(p);
            return true;
        default:
            return false;
    }
}

}  // namespace art
