#include "app/sim/sum_range.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>

namespace sim {
namespace {

using Complex = std::complex<double>;

constexpr std::size_t kLargestWindow = std::size_t{1} << 22;
// Probability that may wrap around the window unnoticed; far below any tail asked for.
constexpr double kMostWrapped = 1e-9;

struct Moments {
    double mean = 0, variance = 0, skewness = 0, excessKurtosis = 0;
    std::size_t largest = 0;  // the largest pay with a probability
};

Moments momentsOf(const PayDistribution& pay) {
    Moments m;
    for (std::size_t k = 0; k < pay.size(); ++k) {
        m.mean += static_cast<double>(k) * pay[k];
        if (pay[k] > 0) m.largest = k;
    }
    double m3 = 0, m4 = 0;
    for (std::size_t k = 0; k < pay.size(); ++k) {
        const double d = static_cast<double>(k) - m.mean;
        m.variance += d * d * pay[k];
        m3 += d * d * d * pay[k];
        m4 += d * d * d * d * pay[k];
    }
    if (m.variance > 0) {
        m.skewness = m3 / std::pow(m.variance, 1.5);
        m.excessKurtosis = m4 / (m.variance * m.variance) - 3;
    }
    return m;
}

// In-place radix-2 transform; `inverse` conjugates the roots and divides by the size.
void fourier(std::vector<Complex>& a, bool inverse) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle =
            2 * std::numbers::pi / static_cast<double>(length) * (inverse ? 1 : -1);
        const std::size_t half = length / 2;
        // Each root computed directly, not by repeated multiplication, to keep rounding small.
        std::vector<Complex> roots(half);
        for (std::size_t k = 0; k < half; ++k)
            roots[k] = std::polar(1.0, angle * static_cast<double>(k));
        for (std::size_t start = 0; start < n; start += length) {
            for (std::size_t k = 0; k < half; ++k) {
                const Complex u = a[start + k];
                const Complex v = a[start + k + half] * roots[k];
                a[start + k] = u + v;
                a[start + k + half] = u - v;
            }
        }
    }
    if (inverse)
        for (Complex& c : a) c /= static_cast<double>(n);
}

// Quantiles of a distribution given on consecutive whole numbers from `first`.
SumRange rangeOf(const std::vector<double>& probability, std::uint64_t first, double tail) {
    SumRange r;
    double below = 0;
    bool lowFound = false;
    r.high = first + probability.size() - 1;
    for (std::size_t i = 0; i < probability.size(); ++i) {
        const double next = below + std::max(0.0, probability[i]);
        if (!lowFound && next > tail) {
            r.low = first + i;  // P(sum < low) = below <= tail
            lowFound = true;
        }
        if (next >= 1 - tail) {
            r.high = first + i;  // P(sum > high) = 1 - next <= tail
            break;
        }
        below = next;
    }
    return r;
}

}  // namespace

SumRange cornishFisherRange(const PayDistribution& pay, std::uint64_t count, double tail) {
    const Moments m = momentsOf(pay);
    const double n = static_cast<double>(count);
    const double g = m.skewness / std::sqrt(n);
    const double k = m.excessKurtosis / n;
    // The standard normal quantile of 1 - tail, by Newton's method on erfc.
    double z = 2.5;
    for (int i = 0; i < 50; ++i) {
        const double f = 0.5 * std::erfc(z / std::numbers::sqrt2) - tail;
        const double density = std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
        z += f / density;
    }
    const auto quantile = [&](double x) {
        const double w = x + (x * x - 1) * g / 6 + (x * x * x - 3 * x) * k / 24 -
                         (2 * x * x * x - 5 * x) * g * g / 36;
        return n * m.mean + w * std::sqrt(n * m.variance);
    };
    SumRange r;
    r.low = static_cast<std::uint64_t>(std::max(0.0, std::floor(quantile(-z))));
    r.high = static_cast<std::uint64_t>(std::ceil(quantile(z)));
    r.exact = false;
    return r;
}

SumRange sumRange(const PayDistribution& pay, std::uint64_t count, double tail) {
    if (count == 0) return {};
    const Moments m = momentsOf(pay);
    if (m.variance == 0) {
        const auto sum =
            static_cast<std::uint64_t>(std::llround(m.mean * static_cast<double>(count)));
        return {sum, sum, true};
    }
    const double n = static_cast<double>(count);
    const double mean = n * m.mean;
    const double spread = std::sqrt(n * m.variance);
    // The window starts well below the mean (the left tail is short: pays are never negative)
    // and reaches far above it, where the rare large pays of a short run lie.
    const double start = std::max(0.0, std::floor(mean - 10 * spread));
    // Too short a window is found out below and doubled.
    std::size_t size = 1024;
    while (static_cast<double>(size) < mean - start + 10 * spread) size *= 2;
    for (; size <= kLargestWindow; size *= 2) {
        std::vector<Complex> a(size);
        for (std::size_t k = 0; k < pay.size(); ++k) a[k % size] += pay[k];
        fourier(a, false);
        for (Complex& c : a) {
            const double r = std::abs(c);
            c = r == 0 ? Complex{} : std::polar(std::pow(r, n), std::arg(c) * n);
        }
        fourier(a, true);
        // The sum's residues modulo the window, laid out from its start.
        const auto first = static_cast<std::uint64_t>(start);
        std::vector<double> probability(size);
        double aboveStart = 0;  // the mean of the sum less the window's start
        for (std::size_t i = 0; i < size; ++i) {
            probability[i] = a[(first + i) % size].real();
            aboveStart += static_cast<double>(i) * probability[i];
        }
        // Probability above the window wraps to its bottom, each unit of it pulling the mean
        // down by the window's length: a mean kept means nothing wrapped. The transform's
        // phases, multiplied by the count, move the mean by a few parts in 10^10 of itself.
        if (std::abs(aboveStart - (mean - start)) <=
            kMostWrapped * (static_cast<double>(size) + mean))
            return rangeOf(probability, first, tail);
    }
    return cornishFisherRange(pay, count, tail);
}

PayDistribution convolvePower(const PayDistribution& pay, int count) {
    if (count < 0) throw std::invalid_argument("a negative count of draws");
    // Pays are few and far apart (0, 1, 3, ... 2000): only those with a probability are used.
    std::vector<std::size_t> pays;
    for (std::size_t b = 0; b < pay.size(); ++b)
        if (pay[b] != 0) pays.push_back(b);
    PayDistribution sum{1.0};
    for (int i = 0; i < count; ++i) {
        PayDistribution next(sum.size() + pay.size() - 1, 0.0);
        for (std::size_t a = 0; a < sum.size(); ++a) {
            if (sum[a] == 0) continue;
            for (std::size_t b : pays) next[a + b] += sum[a] * pay[b];
        }
        sum = std::move(next);
    }
    return sum;
}

}  // namespace sim
