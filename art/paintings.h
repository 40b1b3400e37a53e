#pragma once
#include <string_view>

#include "art/ornaments.h"
#include "art/painter.h"
#include "core/pictures.h"

// Every picture of the game, painted by code. Each function fills the painter's box (the
// picture's box in the layout); the catalogue picks the function for a picture id.

namespace art {

// Pictures of the window's own, beside the game's list: the simulated advertisements and the
// two layers a spot is made of (its look and its number, drawn over each other).
inline constexpr int kBannerPicture = 1000;  // frame 0, or kBannerDimmed under the ad overlay
inline constexpr int kBannerDimmed = 1;
inline constexpr int kInterstitialPicture = 1001;
inline constexpr int kSpotLookPicture = 1002;    // frame: the spot state
inline constexpr int kSpotNumberPicture = 1003;  // frame: the number, 1 to 80
// Added to a spot layer's frame: its rounds (ball, ring, number) kept to the cell's lesser
// side, for cells an arrangement shows at another size or shape than the cabinet's.
inline constexpr int kSpotFitted = 100;

// How far a picture reaches out of its box, in units: the crown sits on its cell's top edge.
struct Bleed {
    double left = 0, top = 0, right = 0, bottom = 0;
};
Bleed bleed(int picture);
// The crown stands this far above its cell: no further than the gap between two rows of the
// board, so it never covers the spot above.
inline constexpr double kCrownRise = 4;

// Paints `picture` in frame `frame`; false for an id it does not know.
bool paintPicture(Painter& p, int picture, int frame);

// ---- The pictures, by the file that paints them ----

// spot_art.cpp
void paintSpotLook(Painter& p, int state, bool fitted = false);
void paintSpotNumber(Painter& p, int number, bool fitted = false);
// The crown over the cell that fills the painter below its top kCrownRise, as the board shows
// it (its picture reaches out of the cell upwards only); or over `cell` inside a larger painter,
// with room for its halo all round.
void paintCrown(Painter& p);
void paintCrown(Painter& p, const Box& cell);

// button_art.cpp
void paintPlayButton(Painter& p, core::Picture picture, int frame);
void paintDenomination(Painter& p, int index, bool selected);
void paintMusic(Painter& p, bool soundOn);
void paintPlay(Painter& p);
void paintExit(Painter& p);
void paintHome(Painter& p);
void paintCreditToggle(Painter& p);
void paintContinue(Painter& p);

// background_art.cpp
void paintLobbyBackground(Painter& p);
// A marquee sign in `b`: gold frame, red glass, chasing bulbs, the word in polished gold at
// `size`; its trim `trim` times the cabinet's.
void paintMarquee(Painter& p, const Box& b, std::string_view word, double size, double trim = 1);
void paintGameBackground(Painter& p);

// surround_art.cpp: a screen's backdrop beyond the edges of the area it covers (`area`, in the
// units of its arrangement: the layout's in the cabinet), on a painter whose top-left corner
// stands at `origin` of the area; false for a picture that has none.
struct Area {
    double width = 960, height = 640;
};
bool hasSurround(int picture);
bool paintSurround(Painter& p, int picture, Point origin, Area area = {});

// curtain_art.cpp
enum class CurtainKind { BonusStart, Lose, Win };
void paintDoor(Painter& p, CurtainKind kind, bool left);

// bonus_title_art.cpp
void paintBonusTitle(Painter& p, int frame);

// fx_art.cpp: the cosmetic layer's pictures; false for another id.
bool paintEffect(Painter& p, int picture, int frame);

// panel_art.cpp
void paintPanelShade(Painter& p);
void paintPanelCard(Painter& p);
void paintPanelButton(Painter& p, int frame);
void paintPanelOpen(Painter& p, core::Picture picture, bool lit);

// ad_art.cpp
void paintAdOverlay(Painter& p);
void paintSpinner(Painter& p, int frame);
void paintBanner(Painter& p, bool dimmed);
void paintInterstitial(Painter& p);

// panel_bar_art.cpp
void paintPanelBar(Painter& p, int frame);
// focus_art.cpp
void paintFocusRing(Painter& p);

}  // namespace art
