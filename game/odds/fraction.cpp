/*
 * Does exact arithmetic on unsigned 128-bit fractions. Each operator divides out common factors
 * before multiplying, checks every product and sum for overflow, and passes the result through the
 * constructor, which reduces it to lowest terms. That single reduced form is what lets the
 * defaulted equality compare the parts directly.
 */
#include "game/odds/fraction.h"

#include <algorithm>
#include <stdexcept>

namespace odds {
namespace {

// Euclid's algorithm. gcd(0, 6) is 6, so the constructor turns 0/6 into 0/1.
Wide gcd(Wide a, Wide b) {
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

Wide checkedMultiply(Wide a, Wide b) {
    Wide product = 0;
    // Unsigned arithmetic wraps silently, so the builtin is what reveals a product that does not
    // fit.
    if (__builtin_mul_overflow(a, b, &product)) throw std::overflow_error("fraction overflow");
    return product;
}

Wide checkedAdd(Wide a, Wide b) {
    Wide sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error("fraction overflow");
    return sum;
}

}  // namespace

// Digits come out lowest first and are reversed at the end; zero needs its own case because the
// loop would yield nothing.
std::string toString(Wide value) {
    if (value == 0) return "0";
    std::string digits;
    while (value != 0) {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

Fraction::Fraction(Wide numerator, Wide denominator) {
    if (denominator == 0) throw std::domain_error("fraction with a zero denominator");
    const Wide common = gcd(numerator, denominator);
    numerator_ = numerator / common;
    denominator_ = denominator / common;
}

// Exactness can end here, as long double may round large parts.
long double Fraction::value() const {
    return static_cast<long double>(numerator_) / static_cast<long double>(denominator_);
}

std::string Fraction::exact() const {
    if (denominator_ == 1) return toString(numerator_);
    return toString(numerator_) + "/" + toString(denominator_);
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    // Dividing by the common factor gives the least common denominator: 1/6 + 1/4 has common 2, so
    // (2 + 3) / 12 = 5/12.
    const Wide common = gcd(a.denominator_, b.denominator_);
    const Wide numerator = checkedAdd(checkedMultiply(a.numerator_, b.denominator_ / common),
                                      checkedMultiply(b.numerator_, a.denominator_ / common));
    return Fraction(numerator, checkedMultiply(a.denominator_ / common, b.denominator_));
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    const Wide common = gcd(a.denominator_, b.denominator_);
    const Wide left = checkedMultiply(a.numerator_, b.denominator_ / common);
    const Wide right = checkedMultiply(b.numerator_, a.denominator_ / common);
    // Must precede the subtraction, which would wrap to a huge value.
    if (right > left) throw std::domain_error("negative fraction");
    return Fraction(left - right, checkedMultiply(a.denominator_ / common, b.denominator_));
}

// For 4/9 x 3/8, ad is 4 and bc is 3, leaving 1 x 1 over 3 x 2, or 1/6.
Fraction operator*(const Fraction& a, const Fraction& b) {
    // Cross-cancel first so the products stay as small as the result allows.
    const Wide ad = gcd(a.numerator_, b.denominator_);
    const Wide bc = gcd(b.numerator_, a.denominator_);
    return Fraction(checkedMultiply(a.numerator_ / ad, b.numerator_ / bc),
                    checkedMultiply(a.denominator_ / bc, b.denominator_ / ad));
}

}  // namespace odds
