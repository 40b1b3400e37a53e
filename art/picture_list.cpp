/*
 * Builds the table of picture ids with their box sizes, frame counts and names. The first call to
 * allPictures fills it group by group, taking most sizes from the layout, and later calls return
 * the same list. The order of the groups is the order a reader of the list meets them in: game
 * screen, spots, doors with advertisements and lobby, denominations, then panels.
 */
#include "art/picture_list.h"

#include "art/paintings.h"
#include "core/added_places.h"
#include "core/game_state.h"
#include "core/layout.h"
#include "core/pictures.h"
#include "platform/simulated_ads.h"

namespace art {

namespace {
namespace layout = core::layout;
using core::Picture;

// Keeps only the width and height of the rectangle; its position is dropped. The name is stored as
// a pointer, so it must outlive the list, as the string literals passed here do.
PictureShape shape(Picture p, const layout::Rect& r, int frames, const char* name) {
    return {core::pictureId(p), r.w, r.h, frames, name};
}
}  // namespace

// The list is a function-local static: it is built once, on the first call, and the returned
// reference stays valid until the program's statics are destroyed.
const std::vector<PictureShape>& allPictures() {
    static const std::vector<PictureShape> list = [] {
        // The zero origins here and below are fillers, since shape ignores x and y.
        const layout::Rect screen{0, 0, layout::kWidth, layout::kHeight};
        const layout::Rect door{0, 0, layout::kDoorWidth, layout::kDoorHeight};
        // Spot 1 stands in for the size of every spot.
        const layout::Rect spot = layout::spot(1);
        const layout::Rect spinner{0, 0, layout::kAdSpinnerSize, layout::kAdSpinnerSize};
        std::vector<PictureShape> out{
            shape(Picture::GameBackground, screen, 1, "GameBackground"),
            shape(Picture::StartRoll, layout::kStartRoll, 2, "StartRoll"),
            shape(Picture::BetOne, layout::kBetOne, 2, "BetOne"),
            shape(Picture::BetMax, layout::kBetMax, 2, "BetMax"),
            shape(Picture::QuickPick, layout::kQuickPick, 2, "QuickPick"),
            shape(Picture::Erase, layout::kErase, 2, "Erase"),
            shape(Picture::SpeedPick, layout::kSpeedPick, 3, "SpeedPick"),
            shape(Picture::OpenButtonLong, layout::kOpenButtonLong, 1, "OpenButtonLong"),
            shape(Picture::HomeButton, layout::kHomeButton, 1, "HomeButton"),
            shape(Picture::Crown, layout::kLastNumberCrown, 1, "Crown"),
        };
        // Numbers run from 1 to kSpots inclusive. Each has its own id but shares the name Spot, so
        // a name cannot serve as a unique key.
        for (int k = 1; k <= core::kSpots; ++k)
            out.push_back({core::spotPicture(k), spot.w, spot.h, 4, "Spot"});
        // The banner and interstitial are written out in braces because their ids are ints, which
        // shape does not accept. The banner's two frames are 0 and kBannerDimmed.
        const PictureShape rest[] = {
            shape(Picture::BonusActivatedLeft, door, 1, "BonusActivatedLeft"),
            shape(Picture::BonusActivatedRight, door, 1, "BonusActivatedRight"),
            shape(Picture::BonusText, layout::kBonusText, core::kBonusTextFrames, "BonusText"),
            shape(Picture::BonusLoseLeft, door, 1, "BonusLoseLeft"),
            shape(Picture::BonusLoseRight, door, 1, "BonusLoseRight"),
            shape(Picture::BonusWinLeft, door, 1, "BonusWinLeft"),
            shape(Picture::BonusWinRight, door, 1, "BonusWinRight"),
            shape(Picture::AdTransparent, layout::kAdTransparent, 1, "AdTransparent"),
            shape(Picture::AdContinue, layout::kAdContinue, 1, "AdContinue"),
            shape(Picture::AdSpinner, spinner, core::kSpinnerFrames, "AdSpinner"),
            {kBannerPicture, platform::SimulatedAds::kBannerWidth,
             platform::SimulatedAds::kBannerHeight, 2, "Banner"},
            {kInterstitialPicture, layout::kWidth, layout::kHeight, 1, "Interstitial"},
            shape(Picture::LobbyBackground, screen, 1, "LobbyBackground"),
            shape(Picture::Play, layout::kPlay, 1, "Play"),
            shape(Picture::ExitApp, layout::kExitApp, 1, "ExitApp"),
            shape(Picture::Music, layout::kMusic, 2, "Music"),
            {core::pictureId(Picture::PanelBar), 16, 16, core::kPanelBarFrames, "PanelBar"},
        };
        out.insert(out.end(), std::begin(rest), std::end(rest));
        // Ids count up from De25, and paintPicture subtracts the same base: i = 3 is stored as
        // De25 + 3 and painted as index 3. Frame 1 of the two is the selected look.
        for (int i = 0; i < 7; ++i) {
            const layout::Rect r = layout::denomButton(i);
            out.push_back({core::pictureId(Picture::De25) + i, r.w, r.h, 2, "Denomination"});
        }
        const layout::Rect card = layout::panelCard(true);
        // One button's size serves recall, help and stats; settings and auto bring their own
        // rectangles.
        const layout::Rect open = layout::panelOpenButton(true, 0);
        // PanelButton's three frames are 0 plain, 1 lit and 2 disabled, as paintPanelButton reads
        // them.
        const PictureShape panels[] = {
            shape(Picture::PanelShade, screen, 1, "PanelShade"),
            shape(Picture::PanelCard, card, 1, "PanelCard"),
            shape(Picture::PanelButton, layout::kPanelButton, 3, "PanelButton"),
            shape(Picture::PanelOpenRecall, open, 2, "PanelOpenRecall"),
            shape(Picture::PanelOpenHelp, open, 2, "PanelOpenHelp"),
            shape(Picture::PanelOpenStats, open, 2, "PanelOpenStats"),
            shape(Picture::PanelOpenSettings, core::added::kSettings, 2, "PanelOpenSettings"),
            shape(Picture::AutoButton, core::added::kAuto, 2, "AutoButton"),
        };
        out.insert(out.end(), std::begin(panels), std::end(panels));
        return out;
    }();
    return list;
}

}  // namespace art
