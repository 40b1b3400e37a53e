#pragma once
#include <string>

// Exact non-negative fractions over 128-bit integers, for figures that must not round.

namespace odds {

__extension__ using Wide = unsigned __int128;

std::string toString(Wide value);

// Kept in lowest terms; every operation throws std::overflow_error rather than wrap, so a
// figure computed with it is exact or not computed at all.
class Fraction {
public:
    Fraction() = default;
    // Throws std::domain_error for a zero denominator.
    Fraction(Wide numerator, Wide denominator = 1);

    Wide numerator() const { return numerator_; }
    Wide denominator() const { return denominator_; }
    long double value() const;
    std::string exact() const;  // "n/d", or "n" for a whole number

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    // Throws std::domain_error when b is larger than a.
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    friend bool operator==(const Fraction& a, const Fraction& b) = default;

private:
    Wide numerator_ = 0;
    Wide denominator_ = 1;
};

}  // namespace odds
