/*
 * Judges observed counts by how likely chance alone would stray so far from the expected ones.
 * `pearson` merges sparse cells, sums the squared deviations and asks `chiSquareSurvival` for the
 * p-value. That function evaluates an incomplete gamma function by whichever of two expansions
 * converges quickly for its arguments.
 */
#include "app/sim/statistics.h"

#include <cmath>
#include <limits>

namespace sim {
namespace {

// Regularised lower incomplete gamma P(a, x) by its series, for x < a + 1.
double lowerGammaSeries(double a, double x) {
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < 1000; ++n) {
        term *= x / (a + n);
        sum += term;
        // Stops once a term is too small to change the sum.
        if (std::fabs(term) < std::fabs(sum) * 1e-16) break;
    }
    // Combined as logarithms, since the power and the gamma function could each overflow alone.
    // `x` must be above 0.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Regularised upper incomplete gamma Q(a, x) by its continued fraction (Lentz), for x >= a + 1.
double upperGammaFraction(double a, double x) {
    // Replaces a denominator that comes out near zero; small enough not to matter, yet its
    // reciprocal is still finite.
    constexpr double kTiny =
        std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon();
    double b = x + 1 - a;
    double c = 1 / kTiny;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = b + an / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < 1e-16) break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

}  // namespace

double chiSquareSurvival(double statistic, int degreesOfFreedom) {
    // Nothing is left to test, as when pooling ends in a single cell.
    if (degreesOfFreedom <= 0) return 1;
    if (statistic <= 0) return 1;
    const double a = degreesOfFreedom / 2.0;
    const double x = statistic / 2;
    // A statistic of 6 with 2 degrees gives a = 1 and x = 3, so the fraction is used and yields
    // exp(-3), about 0.05.
    return x < a + 1 ? 1 - lowerGammaSeries(a, x) : upperGammaFraction(a, x);
}

ChiSquare pearson(const std::vector<double>& observed, const std::vector<double>& expected) {
    constexpr double kLeastExpected = 5;
    // Pool from both ends towards the most likely cell.
    std::vector<double> o = observed, e = expected;
    // Looks at the end cell alone, so expectations should rise to one peak and fall again.
    // Expecting 2, 4, 10, 6, 3, 1 becomes 2, 4, 10, 10 from the back, then 6, 10, 10 from the
    // front.
    const auto poolEnd = [&](bool fromBack) {
        while (o.size() > 1) {
            const std::size_t end = fromBack ? o.size() - 1 : 0;
            const std::size_t next = fromBack ? end - 1 : 1;
            if (e[end] >= kLeastExpected) break;
            o[next] += o[end];
            e[next] += e[end];
            o.erase(o.begin() + static_cast<std::ptrdiff_t>(end));
            e.erase(e.begin() + static_cast<std::ptrdiff_t>(end));
        }
    };
    poolEnd(true);
    poolEnd(false);
    ChiSquare result;
    for (std::size_t i = 0; i < o.size(); ++i) {
        if (e[i] > 0) result.statistic += (o[i] - e[i]) * (o[i] - e[i]) / e[i];
    }
    // One degree is lost because both sets of counts share a total; three cells leave 2.
    result.degreesOfFreedom = static_cast<int>(o.size()) - 1;
    result.pValue = chiSquareSurvival(result.statistic, result.degreesOfFreedom);
    return result;
}

}  // namespace sim
