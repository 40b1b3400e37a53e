#include "arrange/touch_path.h"

#include <algorithm>
#include <cmath>

namespace arrange {

namespace layout = core::layout;

namespace {
// The ring the pointer goes round, just outside the layout.
constexpr double kOut = 8;
constexpr double kLeft = -kOut, kTop = -kOut;
constexpr double kRight = layout::kWidth + kOut, kBottom = layout::kHeight + kOut;
constexpr double kSame = 1e-6;

bool near(Point a, Point b) {
    return std::abs(a.x - b.x) < kSame && std::abs(a.y - b.y) < kSame;
}
bool outside(Point p) {
    return !Rect{0, 0, layout::kWidth, layout::kHeight}.contains(p.x, p.y);
}

// Whether the segment a-b passes through the open box r.
bool crosses(Point a, Point b, const Rect& r) {
    double t0 = 0, t1 = 1;
    const double d[2] = {b.x - a.x, b.y - a.y};
    const double lo[2] = {r.x - a.x, r.y - a.y};
    const double hi[2] = {r.x + r.w - a.x, r.y + r.h - a.y};
    for (int i = 0; i < 2; ++i) {
        if (std::abs(d[i]) < kSame) {
            if (lo[i] >= 0 || hi[i] <= 0) return false;
            continue;
        }
        double e0 = lo[i] / d[i], e1 = hi[i] / d[i];
        if (e0 > e1) std::swap(e0, e1);
        t0 = std::max(t0, e0);
        t1 = std::min(t1, e1);
        if (t0 >= t1) return false;
    }
    return true;
}
bool crossesASpot(Point a, Point b) {
    for (int k = 1; k <= core::kSpots; ++k) {
        const Rect s = layout::spot(k);
        if (s.contains(a.x, a.y)) continue;  // the spot it starts on is held already
        if (crosses(a, b, s)) return true;
    }
    return false;
}

// A point on the ring straight out from p, by the shortest way that crosses no spot.
Point outOf(Point p) {
    const Point ways[4] = {{kLeft, p.y}, {kRight, p.y}, {p.x, kTop}, {p.x, kBottom}};
    const double lengths[4] = {p.x - kLeft, kRight - p.x, p.y - kTop, kBottom - p.y};
    int best = -1;
    for (int i = 0; i < 4; ++i)
        if (!crossesASpot(p, ways[i]) && (best < 0 || lengths[i] < lengths[best])) best = i;
    if (best < 0) best = static_cast<int>(std::min_element(lengths, lengths + 4) - lengths);
    return ways[best];
}

// How far round the ring a point of it lies, clockwise from the top-left corner.
double roundTheRing(Point p) {
    const double w = kRight - kLeft, h = kBottom - kTop;
    if (std::abs(p.y - kTop) < kSame) return p.x - kLeft;
    if (std::abs(p.x - kRight) < kSame) return w + (p.y - kTop);
    if (std::abs(p.y - kBottom) < kSame) return w + h + (kRight - p.x);
    return 2 * w + h + (kBottom - p.y);
}

// From one point of the ring to another, the shorter way round, by its corners.
void alongTheRing(Point from, Point to, std::vector<Point>& out) {
    const double w = kRight - kLeft, h = kBottom - kTop;
    const double length = 2 * (w + h);
    const Point corners[4] = {{kRight, kTop}, {kRight, kBottom}, {kLeft, kBottom}, {kLeft, kTop}};
    const double at[4] = {w, w + h, 2 * w + h, length};
    const double a = roundTheRing(from), b = roundTheRing(to);
    const double forward = std::fmod(b - a + length, length);
    if (forward <= length / 2) {
        for (int lap = 0; lap < 2; ++lap)
            for (int i = 0; i < 4; ++i) {
                const double c = at[i] + lap * length;
                if (c > a && c < a + forward) out.push_back(corners[i]);
            }
    } else {
        for (int lap = 0; lap <= 1; ++lap)
            for (int i = 3; i >= 0; --i) {
                const double c = at[i] - lap * length;
                const double back = a - (length - forward);
                if (c < a && c > back) out.push_back(corners[i]);
            }
    }
    out.push_back(to);
}

bool onTheRing(Point p) {
    const bool across = p.x >= kLeft - kSame && p.x <= kRight + kSame;
    const bool down = p.y >= kTop - kSame && p.y <= kBottom + kSame;
    return (across && (std::abs(p.y - kTop) < kSame || std::abs(p.y - kBottom) < kSame)) ||
           (down && (std::abs(p.x - kLeft) < kSame || std::abs(p.x - kRight) < kSame));
}
// The nearest point of the ring to a point outside the layout.
Point ontoTheRing(Point p) {
    Point q{std::clamp(p.x, kLeft, kRight), std::clamp(p.y, kTop, kBottom)};
    if (onTheRing(q)) return q;
    const double lengths[4] = {q.x - kLeft, kRight - q.x, q.y - kTop, kBottom - q.y};
    switch (std::min_element(lengths, lengths + 4) - lengths) {
        case 0:
            return {kLeft, q.y};
        case 1:
            return {kRight, q.y};
        case 2:
            return {q.x, kTop};
        default:
            return {q.x, kBottom};
    }
}

// Gets the pointer from `last` to `to` in the layout without crossing any spot on the way:
// out of the layout, round its edge and in again.
void jump(Point& last, Point to, std::vector<Point>& out) {
    if (near(last, to)) return;
    const auto go = [&](Point p) {
        if (!near(last, p)) out.push_back(p);
        last = p;
    };
    go(outside(last) ? ontoTheRing(last) : outOf(last));
    const Point in = outside(to) ? ontoTheRing(to) : outOf(to);
    std::vector<Point> way;
    alongTheRing(last, in, way);
    for (Point p : way) go(p);
    go(to);
}

// Where, between 0 and 1, the screen segment a-b crosses the screen value v on one axis.
void crossings(double a, double b, double v, std::vector<double>& ts) {
    if ((a < v && b > v) || (a > v && b < v)) ts.push_back((v - a) / (b - a));
}
}  // namespace

std::vector<Point> layoutMoves(const Arrangement& arrangement, Screen screen, Point last,
                               Point from, Point to, Placement placement,
                               std::span<const Region> card) {
    std::vector<Point> out;
    const bool inPlace = placement == Placement::InPlace && !arrangement.regions(screen).empty();
    if (!inPlace) {
        if (auto p = arrangement.toLayout(screen, to, placement, card); p && !near(*p, last))
            out.push_back(*p);
        return out;
    }
    // Cut the path wherever it crosses a region's edge or a stop of a region's axes.
    std::vector<double> ts{0, 1};
    for (const Region& r : arrangement.regions(screen)) {
        for (const Axis::Stop& s : r.x.stops()) crossings(from.x, to.x, s.screen, ts);
        for (const Axis::Stop& s : r.y.stops()) crossings(from.y, to.y, s.screen, ts);
    }
    std::sort(ts.begin(), ts.end());
    const auto at = [&](double t) {
        return Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    };
    for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
        if (ts[i + 1] - ts[i] < kSame) continue;
        const Region* r = arrangement.regionAtScreen(screen, at((ts[i] + ts[i + 1]) / 2));
        if (!r) {
            // Over no part of the layout: the pointer leaves it.
            if (!outside(last)) {
                const Point away = outOf(last);
                out.push_back(away);
                last = away;
            }
            continue;
        }
        const Point start = r->toLayout(at(ts[i]));
        const Point end = r->toLayout(at(ts[i + 1]));
        jump(last, start, out);
        if (!near(last, end)) {
            out.push_back(end);
            last = end;
        }
    }
    return out;
}

}  // namespace arrange
