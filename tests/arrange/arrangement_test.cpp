#include "arrange/arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "arrange/touch_path.h"
#include "core/added_places.h"

namespace {

using arrange::Arrangement;
using arrange::Kind;
using arrange::Placement;
using arrange::Point;
using arrange::Rect;
using arrange::Screen;
namespace layout = core::layout;

struct ScreenCase {
    double w, h;
    Kind kind;
    double spotW, spotH, controlW, controlH;
};
// Screens of phones and tablets (CSS pixels) and the least a fingertip needs on each.
const std::vector<ScreenCase> kScreens{
    {960, 640, Kind::Cabinet, 60, 46, 0, 0}, {1180, 820, Kind::Cabinet, 0, 0, 0, 0},
    {1024, 768, Kind::Cabinet, 0, 0, 0, 0},  {844, 390, Kind::Wide, 46, 34, 44, 40},
    {932, 430, Kind::Wide, 46, 34, 44, 40},  {667, 375, Kind::Wide, 44, 32, 44, 38},
    {390, 844, Kind::Tall, 34, 38, 44, 44},  {360, 780, Kind::Tall, 34, 38, 44, 44},
};

std::string named(const ScreenCase& c) {
    return std::to_string(static_cast<int>(c.w)) + "x" + std::to_string(static_cast<int>(c.h));
}

struct Control {
    const char* name;
    Rect box;
};
std::vector<Control> gameControls() {
    std::vector<Control> out{{"quick pick", layout::kQuickPick}, {"erase", layout::kErase},
                             {"speed", layout::kSpeedPick},      {"credit", layout::kCreditBox},
                             {"bet one", layout::kBetOne},       {"bet max", layout::kBetMax},
                             {"start", layout::kStartRoll},      {"home", layout::kHomeButton}};
    for (int i = 0; i < 3; ++i) out.push_back({"panel opener", layout::panelOpenButton(false, i)});
    out.push_back({"settings", core::added::kSettings});
    out.push_back({"auto", core::added::kAuto});
    return out;
}
std::vector<Control> lobbyControls() {
    std::vector<Control> out{
        {"play", layout::kPlay}, {"sound", layout::kMusic}, {"exit", layout::kExitApp}};
    for (int i = 0; i < 7; ++i) out.push_back({"chip", layout::denomButton(i)});
    for (int i = 0; i < 3; ++i) out.push_back({"panel opener", layout::panelOpenButton(true, i)});
    out.push_back({"settings", core::added::kLobbySettings});
    return out;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool inside(const Rect& r, const Arrangement& a) {
    constexpr double kSlack = 0.01;
    return r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= a.width() + kSlack &&
           r.y + r.h <= a.height() + kSlack;
}

TEST(Arrangement, TheShapeOfTheAreaChoosesIt) {
    for (const ScreenCase& c : kScreens)
        EXPECT_EQ(Arrangement::forArea(c.w, c.h).kind(), c.kind) << named(c);
}

TEST(Arrangement, TheCabinetIsTheLayoutAsItIs) {
    const Arrangement a = Arrangement::cabinet();
    for (Screen screen : {Screen::Game, Screen::Lobby})
        for (Placement p :
             {Placement::InPlace, Placement::OverAll, Placement::Middle, Placement::Centred}) {
            const Rect r = a.box(screen, layout::spot(17), p);
            EXPECT_EQ(r.x, layout::spot(17).x);
            EXPECT_EQ(r.w, layout::spot(17).w);
            const auto back = a.toLayout(screen, {123.5, 456.25}, p);
            ASSERT_TRUE(back);
            EXPECT_EQ(*back, (Point{123.5, 456.25}));
            EXPECT_EQ(a.text(screen, {10, 20}, p).textScale, 1);
        }
}

// Every spot and control is at least a fingertip, on the screen, apart from every other, and a
// touch at its centre reaches it.
TEST(Arrangement, EveryTargetIsAFingertipAndATouchAtItsCentreReachesIt) {
    for (const ScreenCase& c : kScreens) {
        if (c.kind == Kind::Cabinet) continue;
        const Arrangement a = Arrangement::forArea(c.w, c.h);
        for (Screen screen : {Screen::Game, Screen::Lobby}) {
            std::vector<Control> targets =
                screen == Screen::Game ? gameControls() : lobbyControls();
            if (screen == Screen::Game)
                for (int k = 1; k <= core::kSpots; ++k)
                    targets.push_back({"spot", layout::spot(k)});
            std::vector<Rect> shown;
            for (const Control& t : targets) {
                const Rect r = a.box(screen, t.box, Placement::InPlace);
                const bool spot = std::string(t.name) == "spot";
                const std::string what = named(c) + " " + t.name;
                EXPECT_GE(r.w, spot ? c.spotW : c.controlW) << what;
                EXPECT_GE(r.h, spot ? c.spotH : c.controlH) << what;
                EXPECT_TRUE(inside(r, a)) << what;
                for (const Rect& o : shown) EXPECT_FALSE(overlap(r, o)) << what;
                shown.push_back(r);
                const auto back =
                    a.toLayout(screen, {r.centreX(), r.centreY()}, Placement::InPlace);
                ASSERT_TRUE(back) << what;
                EXPECT_TRUE(t.box.contains(back->x, back->y)) << what;
            }
        }
    }
}

// Whether the straight segment a-b passes through the box r (a slab test).
bool crosses(Point a, Point b, const Rect& r) {
    double t0 = 0, t1 = 1;
    const double d[2] = {b.x - a.x, b.y - a.y};
    const double lo[2] = {r.x - a.x, r.y - a.y};
    const double hi[2] = {r.x + r.w - a.x, r.y + r.h - a.y};
    for (int i = 0; i < 2; ++i) {
        if (d[i] == 0) {
            if (lo[i] > 0 || hi[i] < 0) return false;
            continue;
        }
        double e0 = lo[i] / d[i], e1 = hi[i] / d[i];
        if (e0 > e1) std::swap(e0, e1);
        t0 = std::max(t0, e0);
        t1 = std::min(t1, e1);
        if (t0 > t1) return false;
    }
    return true;
}
Rect grown(const Rect& r, double by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// A finger's straight swipe on the screen, anywhere over the game screen, reaches the layout as
// moves that cross exactly the spots it crossed on the screen.
TEST(Arrangement, ASwipeCrossesTheSpotsItCrossesOnTheScreen) {
    std::mt19937 random(20261231);
    for (const ScreenCase& c : kScreens) {
        if (c.kind == Kind::Cabinet) continue;
        const Arrangement a = Arrangement::forArea(c.w, c.h);
        std::vector<Rect> onScreen;
        for (int k = 1; k <= core::kSpots; ++k)
            onScreen.push_back(a.box(Screen::Game, layout::spot(k), Placement::InPlace));
        std::uniform_real_distribution<double> x(0, c.w), y(0, c.h);
        for (int swipe = 0; swipe < 300; ++swipe) {
            const Point from{x(random), y(random)}, to{x(random), y(random)};
            const auto start = a.toLayout(Screen::Game, from, Placement::InPlace);
            if (!start) continue;
            std::set<int> seen, held;
            for (int k = 1; k <= core::kSpots; ++k) {
                const Rect s = onScreen[static_cast<std::size_t>(k - 1)];
                // Leave out swipes that only graze a spot's corner.
                if (crosses(from, to, grown(s, -0.5))) seen.insert(k);
            }
            Point last = *start;
            for (int k = 1; k <= core::kSpots; ++k)
                if (layout::spot(k).contains(last.x, last.y)) held.insert(k);
            for (Point p :
                 arrange::layoutMoves(a, Screen::Game, last, from, to, Placement::InPlace)) {
                for (int k = 1; k <= core::kSpots; ++k)
                    if (crosses(last, p, grown(layout::spot(k), -1e-9))) held.insert(k);
                last = p;
            }
            for (int k : seen) EXPECT_TRUE(held.count(k)) << named(c) << " swipe " << swipe;
            // What the layout held more than the screen showed may only be grazed corners.
            for (int k : held)
                if (!seen.count(k)) {
                    const Rect s = onScreen[static_cast<std::size_t>(k - 1)];
                    EXPECT_TRUE(crosses(from, to, grown(s, 0.5)))
                        << named(c) << " swipe " << swipe << " spot " << k;
                }
        }
    }
}

}  // namespace

namespace {

// An open panel's card: whole on the screen, clear of the banner and of the panels' opening
// buttons, which take a press in their places while it is open; a press on the card reaches
// the card where it is drawn.
TEST(Arrangement, AnOpenPanelsCardLeavesTheOpeningButtonsTheirPlaces) {
    for (const ScreenCase& c : kScreens) {
        const Arrangement a = Arrangement::forArea(c.w, c.h);
        for (const bool lobby : {false, true}) {
            const Screen screen = lobby ? Screen::Lobby : Screen::Game;
            const std::string what = named(c) + (lobby ? " lobby" : " game");
            const Rect card = layout::panelCard(lobby);
            const Rect shown = a.box(screen, card, Placement::Centred);
            EXPECT_TRUE(inside(shown, a)) << what;
            for (int i = 0; i < 3; ++i) {
                const Rect opener = layout::panelOpenButton(lobby, i);
                const Rect at = a.box(screen, opener, Placement::InPlace);
                EXPECT_FALSE(overlap(shown, at)) << what;
                const auto back =
                    a.toLayout(screen, {at.centreX(), at.centreY()}, Placement::Centred);
                ASSERT_TRUE(back) << what;
                EXPECT_TRUE(opener.contains(back->x, back->y)) << what;
            }
            if (!lobby && c.kind != Kind::Cabinet) {
                EXPECT_FALSE(overlap(shown, a.box(screen, {320, 0, 320, 50}, Placement::InPlace)))
                    << what;
            }
            const Point inner{card.x + 30, card.y + card.h - 30};
            const Rect target = a.box(screen, {inner.x, inner.y, 0, 0}, Placement::Centred);
            const auto back = a.toLayout(screen, {target.x, target.y}, Placement::Centred);
            ASSERT_TRUE(back) << what;
            EXPECT_NEAR(back->x, inner.x, 1e-6) << what;
            EXPECT_NEAR(back->y, inner.y, 1e-6) << what;
        }
    }
}

// The added controls are drawn over an open panel's card, as the panels' opening buttons are:
// none of them may stand on the card, whole or in pieces (upright, a card in two columns split
// at any of its columns), and each takes a press in its place while the card is open.
TEST(Arrangement, TheAddedControlsStandClearOfAnOpenPanelsCard) {
    for (const ScreenCase& c : kScreens) {
        if (c.kind == Kind::Cabinet) continue;
        const Arrangement a = Arrangement::forArea(c.w, c.h);
        for (const bool lobby : {false, true}) {
            const Screen screen = lobby ? Screen::Lobby : Screen::Game;
            const std::vector<Control> added =
                lobby ? std::vector<Control>{{"settings", core::added::kLobbySettings}}
                      : std::vector<Control>{{"settings", core::added::kSettings},
                                             {"auto", core::added::kAuto}};
            const Rect card = layout::panelCard(lobby);
            std::vector<std::pair<double, std::vector<arrange::Region>>> splits{{0, {}}};
            for (const double share : {0.3, 0.5, 0.7}) {
                const double columns = card.x + card.w * share;
                splits.push_back({columns, a.cardColumns(screen, columns)});
            }
            for (const Control& control : added) {
                const Rect at = a.box(screen, control.box, Placement::InPlace);
                const std::string what = named(c) + (lobby ? " lobby " : " game ") + control.name;
                for (const auto& [columns, pieces] : splits) {
                    if (pieces.empty()) {
                        EXPECT_FALSE(overlap(at, a.box(screen, card, Placement::Centred))) << what;
                    }
                    for (const auto& piece : pieces)
                        EXPECT_FALSE(overlap(at, piece.screen()))
                            << what << " on the " << piece.name << " split at " << columns;
                    const auto back = a.toLayout(screen, {at.centreX(), at.centreY()},
                                                 Placement::Centred, pieces);
                    ASSERT_TRUE(back) << what;
                    EXPECT_TRUE(control.box.contains(back->x, back->y)) << what;
                }
            }
        }
    }
}

}  // namespace

namespace {

// Upright, a card in two columns shows them one above the other, each as wide as the screen
// and clear of the opening buttons; a press on a control in either reaches that control.
TEST(Arrangement, ACardInTwoColumnsStandsInPiecesUpright) {
    const Arrangement a = Arrangement::forArea(390, 844);
    const Rect card = layout::panelCard(false);
    const double second = card.x + 372;
    const auto pieces = a.cardColumns(Screen::Game, second);
    ASSERT_EQ(pieces.size(), 3u);
    const Rect opener = a.box(Screen::Game, layout::panelOpenButton(false, 0), Placement::InPlace);
    for (const auto& piece : pieces) {
        EXPECT_TRUE(inside(piece.screen(), a));
        EXPECT_FALSE(overlap(piece.screen(), opener));
        EXPECT_GE(piece.textScale, 0.7);
    }
    const Rect close{card.x + card.w - 136, card.y + card.h - 58, 112, 44};  // a control of each
    const Rect older{card.x + 24, card.y + card.h - 58, 110, 44};
    for (const Rect& control : {close, older}) {
        const Rect shown = a.box(Screen::Game, control, Placement::Centred, pieces);
        EXPECT_GE(shown.w, 44);
        EXPECT_GE(shown.h, 30);
        const auto back = a.toLayout(Screen::Game, {shown.centreX(), shown.centreY()},
                                     Placement::Centred, pieces);
        ASSERT_TRUE(back);
        EXPECT_TRUE(control.contains(back->x, back->y));
    }
    EXPECT_TRUE(a.cardColumns(Screen::Game, 0).empty());
    EXPECT_TRUE(Arrangement::forArea(844, 390).cardColumns(Screen::Game, second).empty());
}

}  // namespace

namespace {

// The ad overlay's Continue stands in the middle of the game, a fingertip at least, and takes
// the press where it is drawn.
TEST(Arrangement, ContinueIsAFingertipWhereItIsDrawn) {
    for (const ScreenCase& c : kScreens) {
        if (c.kind == Kind::Cabinet) continue;
        const Arrangement a = Arrangement::forArea(c.w, c.h);
        const Rect shown = a.box(Screen::Game, layout::kAdContinue, Placement::Middle);
        EXPECT_GE(shown.w, 44) << named(c);
        EXPECT_GE(shown.h, 44) << named(c);
        EXPECT_TRUE(inside(shown, a)) << named(c);
        const auto back =
            a.toLayout(Screen::Game, {shown.centreX(), shown.centreY()}, Placement::Middle);
        ASSERT_TRUE(back);
        EXPECT_TRUE(layout::kAdContinue.contains(back->x, back->y)) << named(c);
    }
}

}  // namespace

namespace {

// Sideways the game takes the safe area's width, upright its height: no bands of backdrop.
TEST(Arrangement, APhoneArrangementTakesTheWholeScreen) {
    for (const ScreenCase& c : kScreens) {
        if (c.kind == Kind::Cabinet) continue;
        const Arrangement a = Arrangement::forArea(c.w, c.h);
        for (Screen screen : {Screen::Game, Screen::Lobby}) {
            double left = c.w, top = c.h, right = 0, bottom = 0;
            for (const auto& r : a.regions(screen)) {
                const Rect s = r.screen();
                left = std::min(left, s.x);
                top = std::min(top, s.y);
                right = std::max(right, s.x + s.w);
                bottom = std::max(bottom, s.y + s.h);
            }
            if (c.kind == Kind::Wide)
                EXPECT_GE((right - left) / c.w, 0.95) << named(c);
            else
                EXPECT_GE((bottom - top) / c.h, 0.95) << named(c);
        }
    }
}

}  // namespace

// On every phone screen the game's regions stand apart from one another and inside the area:
// nothing of the game (MARKED and HIT over the bar on a short phone, say) is drawn over another.
TEST(Arrangement, TheGameScreensRegionsStandApart) {
    for (const ScreenCase& c : kScreens) {
        if (c.kind == Kind::Cabinet) continue;
        const Arrangement a = Arrangement::forArea(c.w, c.h);
        const auto& regions = a.regions(Screen::Game);
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const Rect r = regions[i].screen();
            const std::string what = named(c) + " " + std::string(regions[i].name);
            EXPECT_TRUE(inside(r, a)) << what;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(r, regions[j].screen()))
                    << what << " over " << regions[j].name;
        }
    }
}
