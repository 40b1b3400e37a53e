#pragma once
#include <vector>

namespace arrange {

// One axis of a region: a piecewise-linear, increasing map from layout units to screen units
// through its stops (at least two). Beyond the first or last stop it goes on at the slope of
// the nearest segment, so a picture that reaches out of its region keeps its shape.
class Axis {
public:
    struct Stop {
        double layout;
        double screen;
    };
    Axis() = default;
    Axis(std::vector<Stop> stops) : stops_(std::move(stops)) {}
    // An even map of [layoutFrom, layoutTo] onto [screenFrom, screenTo].
    static Axis even(double layoutFrom, double layoutTo, double screenFrom, double screenTo) {
        return Axis({{layoutFrom, screenFrom}, {layoutTo, screenTo}});
    }

    double toScreen(double layout) const;
    double toLayout(double screen) const;
    double layoutBegin() const { return stops_.front().layout; }
    double layoutEnd() const { return stops_.back().layout; }
    double screenBegin() const { return stops_.front().screen; }
    double screenEnd() const { return stops_.back().screen; }
    const std::vector<Stop>& stops() const { return stops_; }

private:
    std::vector<Stop> stops_{{0, 0}, {1, 1}};
};

}  // namespace arrange
