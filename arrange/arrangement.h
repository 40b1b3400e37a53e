#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "arrange/axis.h"
#include "core/layout.h"
#include "platform/canvas.h"

// The game keeps one layout, in layout units: the one the rules place everything in. What the
// player sees is an arrangement of it on the screen, chosen from the shape of the safe area:
// the cabinet (the layout whole, scaled to fit), wide (a phone held sideways: the board the
// full height, the panels in columns either side) or tall (a phone held upright). Each region
// of the layout (the board, a panel, the bar) is shown at a place and scale of its own; what
// covers the whole game is shown over the arrangement's whole area. Touches are mapped back
// through the same table, so the rules see layout units whatever the arrangement.

namespace arrange {

using core::layout::Rect;
using platform::Placement;

struct Point {
    double x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

enum class Kind { Cabinet, Wide, Tall };
std::string_view kindName(Kind kind);  // "cabinet", "wide", "tall"

// The lobby and the game screen have regions of their own.
enum class Screen { Lobby, Game };

// A part of the layout and where it is shown. Texts anchored in it are drawn at `textScale`
// screen units to a layout unit, whatever its axes stretch.
struct Region {
    std::string_view name;
    Axis x, y;
    double textScale = 1;
    // It holds the panels' opening buttons, which take presses with a panel open.
    bool opensPanels = false;
    // Its texts have room for one line only (the board's middle gap): one too wide for the
    // screen is shrunk to fit rather than broken in two.
    bool oneLine = false;
    Rect layout() const;
    Rect screen() const;
    bool holdsLayout(Point p) const { return layout().contains(p.x, p.y); }
    bool holdsScreen(Point p) const { return screen().contains(p.x, p.y); }
    Point toScreen(Point p) const { return {x.toScreen(p.x), y.toScreen(p.y)}; }
    Point toLayout(Point p) const { return {x.toLayout(p.x), y.toLayout(p.y)}; }
    Rect toScreen(const Rect& r) const;
};

// A text or a picture placed on the screen: its box (or its anchor, for a text) and the scale
// of its type.
struct Placed {
    Rect box;
    double textScale = 1;
    bool oneLine = false;  // of a text: see Region::oneLine
};

class Arrangement {
public:
    // The arrangement for a safe area of `width` x `height` screen units (CSS pixels). Its own
    // space is that area, except the cabinet's, which is the layout's 960 x 640 (fitted into
    // the area by the window as a whole).
    static Arrangement forArea(double width, double height);
    // The layout as it is: the cabinet.
    static Arrangement cabinet() { return forArea(core::layout::kWidth, core::layout::kHeight); }

    Kind kind() const { return kind_; }
    std::string_view name() const { return kindName(kind_); }
    double width() const { return width_; }
    double height() const { return height_; }
    const std::vector<Region>& regions(Screen screen) const {
        return screen == Screen::Lobby ? lobby_ : game_;
    }
    // The whole layout over the whole area: what covers the game.
    const Region& whole() const { return whole_; }
    // What is centred (an open panel's card): the layout's card, by its centre, shown at one
    // scale in the middle of a part of the area, for each screen.
    struct Centring {
        Point layoutCentre;
        Rect area;
        double scale = 1;
    };
    const Centring& centring(Screen screen) const {
        return screen == Screen::Lobby ? lobbyCentring_ : gameCentring_;
    }
    // Where a layout point stands placed in the middle (Placement::Middle): the layout's centre
    // at the area's, at the whole's text scale.
    Point middle(Point layout) const;

    // Where a picture of the layout's box `box` is shown. `card`: the pieces a centred card
    // stands in (cardColumns; none: it stands whole).
    Rect box(Screen screen, const Rect& box, Placement placement,
             std::span<const Region> card = {}) const;
    // Where a text anchored at `anchor` is shown, with its scale.
    Placed text(Screen screen, Point anchor, Placement placement,
                std::span<const Region> card = {}) const;
    // The layout point under a screen point, for a touch of what is placed that way; none
    // where the screen shows no part of the layout.
    std::optional<Point> toLayout(Screen screen, Point at, Placement placement,
                                  std::span<const Region> card = {}) const;
    // A card in two columns on a screen too narrow for them side by side: its title strip and
    // first column above the panels' opening buttons, its second column below them, each as
    // wide as the screen. Empty where the card is shown whole.
    std::vector<Region> cardColumns(Screen screen, double columns) const;
    // The region holding a screen point (null: none), for a placement in place.
    const Region* regionAtScreen(Screen screen, Point at) const;
    // The region holding a layout point (null: none).
    const Region* regionAtLayout(Screen screen, Point at) const;

    friend bool operator==(const Arrangement& a, const Arrangement& b) {
        return a.kind_ == b.kind_ && a.width_ == b.width_ && a.height_ == b.height_;
    }

private:
    friend Arrangement wideArrangement(double width, double height);
    friend Arrangement tallArrangement(double width, double height);
    Rect centred(Screen screen, const Rect& box) const;
    Point uncentred(Screen screen, Point at) const;
    // Centres each screen's panel card in `game` and `lobby` of the area, as large as fits.
    void centreCards(const Rect& game, const Rect& lobby);

    Kind kind_ = Kind::Cabinet;
    double width_ = core::layout::kWidth;
    double height_ = core::layout::kHeight;
    std::vector<Region> lobby_;
    std::vector<Region> game_;
    Region whole_;
    Centring gameCentring_{{core::layout::kWidth / 2, core::layout::kHeight / 2},
                           {0, 0, core::layout::kWidth, core::layout::kHeight}};
    Centring lobbyCentring_ = gameCentring_;
};

// The two arrangements for phones, each in a file of its own.
Arrangement wideArrangement(double width, double height);
Arrangement tallArrangement(double width, double height);

}  // namespace arrange
