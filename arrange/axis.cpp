#include "arrange/axis.h"

#include <cstddef>

namespace arrange {

namespace {
// The segment [i, i + 1] that holds `v` by the member `of`, or the nearest one at the ends.
template <typename Of>
std::size_t segmentOf(const std::vector<Axis::Stop>& stops, double v, Of of) {
    std::size_t i = 0;
    while (i + 2 < stops.size() && v >= stops[i + 1].*of) ++i;
    return i;
}
double along(double v, double from, double to, double onto0, double onto1) {
    return to == from ? onto0 : onto0 + (v - from) * (onto1 - onto0) / (to - from);
}
}  // namespace

double Axis::toScreen(double layout) const {
    const std::size_t i = segmentOf(stops_, layout, &Stop::layout);
    return along(layout, stops_[i].layout, stops_[i + 1].layout, stops_[i].screen,
                 stops_[i + 1].screen);
}

double Axis::toLayout(double screen) const {
    const std::size_t i = segmentOf(stops_, screen, &Stop::screen);
    return along(screen, stops_[i].screen, stops_[i + 1].screen, stops_[i].layout,
                 stops_[i + 1].layout);
}

}  // namespace arrange
