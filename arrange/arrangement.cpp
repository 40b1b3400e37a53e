/*
 * Maps the game's fixed layout onto an area of another size or shape, and points of that area back
 * to the layout. The area's aspect decides the kind: a wide or tall one gets tables of regions,
 * each with its own mapping, and the rest keep the single mapping whole_. Drawing goes through box
 * and text, presses through toLayout. All three branch on the same Placement, so a change to one
 * mapping needs its counterpart in the others, or presses miss what is drawn. Pieces such as
 * cardColumns builds take the place of the centred mapping in all three.
 */
#include "arrange/arrangement.h"

#include <algorithm>

#include "arrange/regions.h"

namespace arrange {

namespace layout = core::layout;

namespace {
// Wider than this is a phone held sideways (16:9 is 1.78; the cabinet's 3:2 is 1.5).
constexpr double kWideFrom = 1.7;
// Narrower than this is a phone held upright.
constexpr double kTallBelow = 0.9;

bool spansWhole(const Rect& box) {
    return box.w >= layout::kWidth && box.h >= layout::kHeight;
}
// A picture of at least half the layout across or down (a door, an overlay) stretches with
// the area; smaller ones keep their shape.
bool large(const Rect& box) {
    // Either side is enough, so a thin bar across the whole layout counts as large.
    return box.w >= layout::kWidth / 2 || box.h >= layout::kHeight / 2;
}
Rect about(Point centre, const Rect& box, double scale) {
    return {centre.x - box.w * scale / 2, centre.y - box.h * scale / 2, box.w * scale,
            box.h * scale};
}
}  // namespace

std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::Wide:
            return "wide";
        case Kind::Tall:
            return "tall";
        case Kind::Cabinet:
            break;
    }
    return "cabinet";
}

Rect Region::layout() const {
    return {x.layoutBegin(), y.layoutBegin(), x.layoutEnd() - x.layoutBegin(),
            y.layoutEnd() - y.layoutBegin()};
}

Rect Region::screen() const {
    return {x.screenBegin(), y.screenBegin(), x.screenEnd() - x.screenBegin(),
            y.screenEnd() - y.screenBegin()};
}

// Both edges are mapped and the size is their difference, so boxes that share an edge in the
// layout still share it on screen.
Rect Region::toScreen(const Rect& r) const {
    const double left = x.toScreen(r.x);
    const double top = y.toScreen(r.y);
    return {left, top, x.toScreen(r.x + r.w) - left, y.toScreen(r.y + r.h) - top};
}

Arrangement Arrangement::forArea(double width, double height) {
    // The divisor is held at 1 or more so that a height of 0 cannot divide by zero; the test below
    // then turns such an area down. 1280 by 720 gives 1.78 and is wide, 1200 by 800 gives 1.5 and
    // stays the cabinet, 390 by 844 gives 0.46 and is tall.
    const double aspect = width / std::max(1.0, height);
    const bool phone = width > 0 && height > 0 && (aspect >= kWideFrom || aspect < kTallBelow);
    if (phone) {
        Arrangement a =
            aspect >= kWideFrom ? wideArrangement(width, height) : tallArrangement(width, height);
        // The flag hangs on the regions' names, so renaming one in a table changes which presses
        // toLayout lets through beside an open card, and which region cardColumns lays its columns
        // around.
        for (std::vector<Region>* table : {&a.game_, &a.lobby_})
            for (Region& r : *table)
                r.opensPanels = r.name.starts_with("panel opener") || r.name == "floor" ||
                                r.name == "settings" || r.name == "auto";
        return a;
    }
    Arrangement a;
    a.whole_ = build::whole(layout::kWidth, layout::kHeight, 1);
    return a;
}

// The first match wins, so where regions overlap their order in the table decides.
const Region* Arrangement::regionAtScreen(Screen screen, Point at) const {
    for (const Region& r : regions(screen))
        if (r.holdsScreen(at)) return &r;
    return nullptr;
}

const Region* Arrangement::regionAtLayout(Screen screen, Point at) const {
    for (const Region& r : regions(screen))
        if (r.holdsLayout(at)) return &r;
    return nullptr;
}

// Keeps the box's offset from the card's centre, scaled, around the area's centre: at a scale of
// 0.5, a box 10 units right of the card's centre lands 5 points right of the area's.
Rect Arrangement::centred(Screen screen, const Rect& box) const {
    const Centring& c = centring(screen);
    const Point centre{c.area.centreX() + (box.centreX() - c.layoutCentre.x) * c.scale,
                       c.area.centreY() + (box.centreY() - c.layoutCentre.y) * c.scale};
    return about(centre, box, c.scale);
}

// Scales distances from the layout's middle evenly: with a text scale of 0.5, a point 100 units
// left of it lands 50 points left of the area's middle. The Middle case of toLayout undoes this
// and must use the same scale.
Point Arrangement::middle(Point p) const {
    if (regions(Screen::Game).empty()) return whole_.toScreen(p);
    const double k = whole_.textScale;
    return {width_ / 2 + (p.x - layout::kWidth / 2) * k,
            height_ / 2 + (p.y - layout::kHeight / 2) * k};
}

Point Arrangement::uncentred(Screen screen, Point at) const {
    const Centring& c = centring(screen);
    return {c.layoutCentre.x + (at.x - c.area.centreX()) / c.scale,
            c.layoutCentre.y + (at.y - c.area.centreY()) / c.scale};
}

// Splits a card at the layout x given by columns and stacks the two halves, each at its own scale.
// An empty result means the card stays whole, and box, text and toLayout then use the plain
// centred mapping.
std::vector<Region> Arrangement::cardColumns(Screen screen, double columns) const {
    if (kind_ != Kind::Tall || columns <= 0) return {};
    const bool lobby = screen == Screen::Lobby;
    const Rect card = layout::panelCard(lobby);
    constexpr double kTitle = 48;  // the card's title strip, layout units
    constexpr double kMostScale = 0.85;
    constexpr double kGap = 4;
    // Above the opening buttons and below them (the lobby's are at the bottom: both above, in
    // the card's area, each piece given room in proportion to its height).
    const Region* openers = nullptr;
    // No break: the last region that fits is the one kept.
    for (const Region& r : regions(screen))
        if (r.opensPanels && r.name != "settings" && r.name != "auto") openers = &r;
    if (!openers) return {};
    const Rect o = openers->screen();
    const Rect& area = centring(screen).area;
    const double left = area.x;
    const double width = area.w;
    const double top = area.y;
    const double body = card.h - kTitle;
    const double firstWidth = columns - card.x, secondWidth = card.x + card.w - columns;
    const double end = area.y + area.h;
    // In the lobby the first piece also carries the title, so it gets the larger share. With a
    // body of 352 and 752 points to share, it takes 752 * 400 / 752 = 400 and leaves 352 for the
    // second.
    const double aboveRoom =
        lobby ? (end - top - kGap) * (body + kTitle) / (2 * body + kTitle) : o.y - top - kGap;
    const double belowTop = lobby ? top + aboveRoom + kGap : o.y + o.h + kGap;
    const double belowRoom = (lobby ? end : height_) - belowTop;
    // The tightest limit wins. The 8 points are a margin of 4 on either side, matching x below: an
    // area 390 wide and a column of 500 units allow at most 382 / 500 = 0.764.
    const double firstScale =
        std::min({kMostScale, (width - 8) / firstWidth, aboveRoom / (body + kTitle)});
    const double secondScale = std::min({kMostScale, (width - 8) / secondWidth, belowRoom / body});
    const double titleHeight = kTitle * firstScale;
    const double x = left + 4;
    std::vector<Region> out;
    // The title strip is stretched over the area's full width, while its height and text follow
    // the first column's scale.
    out.push_back({"card title", Axis::even(card.x, card.x + card.w, left, left + width),
                   Axis::even(card.y, card.y + kTitle, top, top + titleHeight), firstScale});
    out.push_back({"card first column", Axis::even(card.x, columns, x, x + firstWidth * firstScale),
                   Axis::even(card.y + kTitle, card.y + card.h, top + titleHeight,
                              top + titleHeight + body * firstScale),
                   firstScale});
    // Both columns cover the same layout heights and differ only in x. This one has to stay last,
    // since box and text fall back to the last piece for what no piece holds.
    out.push_back(
        {"card second column",
         Axis::even(columns, card.x + card.w, x, x + secondWidth * secondScale),
         Axis::even(card.y + kTitle, card.y + card.h, belowTop, belowTop + body * secondScale),
         secondScale});
    return out;
}

void Arrangement::centreCards(const Rect& game, const Rect& lobby) {
    for (const bool inLobby : {false, true}) {
        const Rect card = layout::panelCard(inLobby);
        const Rect& area = inLobby ? lobby : game;
        Centring& c = inLobby ? lobbyCentring_ : gameCentring_;
        // The smaller ratio lets the whole card fit: 600 by 400 in an area of 300 by 300 gives
        // min(0.5, 0.75) = 0.5.
        c = {{card.centreX(), card.centreY()}, area, std::min(area.w / card.w, area.h / card.h)};
    }
}

Rect Arrangement::box(Screen screen, const Rect& box, Placement placement,
                      std::span<const Region> pieces) const {
    if (spansWhole(box) || regions(screen).empty()) return whole_.toScreen(box);
    if (placement == Placement::Centred)
        if (!pieces.empty()) {
            const Point centre{box.centreX(), box.centreY()};
            // The box's centre picks the piece, so a box that crosses the split goes entirely with
            // one column.
            for (const Region& r : pieces)
                if (r.holdsLayout(centre)) return r.toScreen(box);
            return pieces.back().toScreen(box);
        }
    const Point centre{box.centreX(), box.centreY()};
    switch (placement) {
        case Placement::InPlace:
            if (const Region* r = regionAtLayout(screen, centre)) return r->toScreen(box);
            break;
        case Placement::OverAll:
            if (large(box)) return whole_.toScreen(box);
            break;
        case Placement::Middle: {
            if (large(box)) return whole_.toScreen(box);
            // A button there is never smaller than a fingertip on its shorter side.
            constexpr double kFingertip = 44;
            // A box of 88 by 22 needs 44 / 22 = 2, and is drawn at that scale unless the text
            // scale is larger. The inner max keeps a box without height from dividing by zero.
            const double least = kFingertip / std::max(1.0, std::min(box.w, box.h));
            return about(middle(centre), box, std::max(whole_.textScale, least));
        }
        case Placement::Centred:
            return centred(screen, box);
    }
    // Reached by small boxes laid over all and by boxes in place whose centre no region holds: the
    // centre follows the whole mapping, but the shape is kept.
    return about(whole_.toScreen(centre), box, whole_.textScale);
}

Placed Arrangement::text(Screen screen, Point anchor, Placement placement,
                         std::span<const Region> pieces) const {
    if (placement == Placement::Centred)
        if (!pieces.empty()) {
            // As with regions further down, one unit below the anchor is tested, so text starting
            // exactly on the column's top edge finds its own piece.
            const Point inside{anchor.x, anchor.y + 1};
            const Region* in = &pieces.back();
            for (const Region& r : pieces)
                if (r.holdsLayout(inside)) {
                    in = &r;
                    break;
                }
            const Point p = in->toScreen(anchor);
            return {{p.x, p.y, 0, 0}, in->textScale};
        }
    if (placement == Placement::Centred && !regions(screen).empty()) {
        // A box without size comes back as the mapped anchor alone.
        const Rect at = centred(screen, {anchor.x, anchor.y, 0, 0});
        return {{at.x, at.y, 0, 0}, centring(screen).scale};
    }
    // A text's top edge may lie on its region's: look a unit inside.
    if (placement == Placement::Middle) {
        const Point p = middle(anchor);
        return {{p.x, p.y, 0, 0}, whole_.textScale};
    }
    if (placement == Placement::InPlace)
        if (const Region* r = regionAtLayout(screen, {anchor.x, anchor.y + 1})) {
            const Point p = r->toScreen(anchor);
            return {{p.x, p.y, 0, 0}, r->textScale, r->oneLine};
        }
    const Point p = whole_.toScreen(anchor);
    return {{p.x, p.y, 0, 0}, whole_.textScale};
}

std::optional<Point> Arrangement::toLayout(Screen screen, Point at, Placement placement,
                                           std::span<const Region> pieces) const {
    // Without regions there is one mapping for every placement, as in box.
    if (regions(screen).empty()) return whole_.toLayout(at);
    switch (placement) {
        case Placement::InPlace:
            if (const Region* r = regionAtScreen(screen, at)) return r->toLayout(at);
            return std::nullopt;
        case Placement::OverAll:
            return whole_.toLayout(at);
        case Placement::Middle: {
            const double k = whole_.textScale;
            return Point{layout::kWidth / 2 + (at.x - width_ / 2) / k,
                         layout::kHeight / 2 + (at.y - height_ / 2) / k};
        }
        case Placement::Centred: {
            // The panels' opening buttons stay in their places beside or below the card, and
            // take a press there as they do with no panel open.
            const Region* r = regionAtScreen(screen, at);
            // Tested before the pieces, so an opening button wins wherever the two overlap.
            if (r && r->opensPanels) return r->toLayout(at);
            if (!pieces.empty()) {
                for (const Region& piece : pieces)
                    if (piece.holdsScreen(at)) return piece.toLayout(at);
                // Off the card's pieces: outside the card, as a press beside it.
                return Point{-1, -1};
            }
            return uncentred(screen, at);
        }
    }
    // Each case above returns, so only a value without a case gets here.
    return std::nullopt;
}

}  // namespace arrange
