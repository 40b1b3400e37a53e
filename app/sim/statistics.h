#pragma once
#include <cstdint>
#include <vector>

// The few distributions a simulation is judged by.

namespace sim {

struct Interval {
    double low = 0;
    double high = 0;
    bool contains(double value) const { return value >= low && value <= high; }
};

// P(X >= statistic) for X chi-square distributed with `degreesOfFreedom`.
double chiSquareSurvival(double statistic, int degreesOfFreedom);

struct ChiSquare {
    double statistic = 0;
    int degreesOfFreedom = 0;
    double pValue = 1;
};

// Pearson's test of observed counts against expected ones. Neighbouring cells are pooled
// from the rare end until every cell expects at least 5, since the test is unreliable below.
ChiSquare pearson(const std::vector<double>& observed, const std::vector<double>& expected);

}  // namespace sim
