#include "arrange/arrangement.h"

#include <algorithm>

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

Rect Region::toScreen(const Rect& r) const {
    const double left = x.toScreen(r.x);
    const double top = y.toScreen(r.y);
    return {left, top, x.toScreen(r.x + r.w) - left, y.toScreen(r.y + r.h) - top};
}

Arrangement Arrangement::forArea(double width, double height) {
    const double aspect = width / std::max(1.0, height);
    const bool phone = width > 0 && height > 0 && (aspect >= kWideFrom || aspect < kTallBelow);
    if (phone) {
        Arrangement a =
            aspect >= kWideFrom ? wideArrangement(width, height) : tallArrangement(width, height);
        for (std::vector<Region>* table : {&a.game_, &a.lobby_})
            for (Region& r : *table)
                r.opensPanels = r.name.starts_with("panel opener") || r.name == "floor";
        return a;
    }
    Arrangement a;
    a.whole_ = {"whole", Axis::even(0, layout::kWidth, 0, layout::kWidth),
                Axis::even(0, layout::kHeight, 0, layout::kHeight), 1};
    return a;
}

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

Rect Arrangement::centred(Screen screen, const Rect& box) const {
    const Centring& c = centring(screen);
    const Point centre{c.area.centreX() + (box.centreX() - c.layoutCentre.x) * c.scale,
                       c.area.centreY() + (box.centreY() - c.layoutCentre.y) * c.scale};
    return about(centre, box, c.scale);
}

void Arrangement::centreCards(const Rect& game, const Rect& lobby) {
    for (const bool inLobby : {false, true}) {
        const Rect card = layout::panelCard(inLobby);
        const Rect& area = inLobby ? lobby : game;
        Centring& c = inLobby ? lobbyCentring_ : gameCentring_;
        c = {{card.centreX(), card.centreY()}, area, std::min(area.w / card.w, area.h / card.h)};
    }
}

Rect Arrangement::box(Screen screen, const Rect& box, Placement placement) const {
    if (spansWhole(box) || regions(screen).empty()) return whole_.toScreen(box);
    const Point centre{box.centreX(), box.centreY()};
    switch (placement) {
        case Placement::InPlace:
            if (const Region* r = regionAtLayout(screen, centre)) return r->toScreen(box);
            break;
        case Placement::OverAll:
            if (large(box)) return whole_.toScreen(box);
            break;
        case Placement::Centred:
            return centred(screen, box);
    }
    return about(whole_.toScreen(centre), box, whole_.textScale);
}

Placed Arrangement::text(Screen screen, Point anchor, Placement placement) const {
    if (placement == Placement::Centred && !regions(screen).empty()) {
        const Rect at = centred(screen, {anchor.x, anchor.y, 0, 0});
        return {{at.x, at.y, 0, 0}, centring(screen).scale};
    }
    // A text's top edge may lie on its region's: look a unit inside.
    if (placement == Placement::InPlace)
        if (const Region* r = regionAtLayout(screen, {anchor.x, anchor.y + 1})) {
            const Point p = r->toScreen(anchor);
            return {{p.x, p.y, 0, 0}, r->textScale};
        }
    const Point p = whole_.toScreen(anchor);
    return {{p.x, p.y, 0, 0}, whole_.textScale};
}

std::optional<Point> Arrangement::toLayout(Screen screen, Point at, Placement placement) const {
    if (regions(screen).empty()) return whole_.toLayout(at);
    switch (placement) {
        case Placement::InPlace:
            if (const Region* r = regionAtScreen(screen, at)) return r->toLayout(at);
            return std::nullopt;
        case Placement::OverAll:
            return whole_.toLayout(at);
        case Placement::Centred: {
            // The panels' opening buttons stay in their places beside or below the card, and
            // take a press there as they do with no panel open.
            const Region* r = regionAtScreen(screen, at);
            if (r && r->opensPanels) return r->toLayout(at);
            const Centring& c = centring(screen);
            return Point{c.layoutCentre.x + (at.x - c.area.centreX()) / c.scale,
                         c.layoutCentre.y + (at.y - c.area.centreY()) / c.scale};
        }
    }
    return std::nullopt;
}

}  // namespace arrange
