#pragma once
// The libc++ of Debian's emscripten has std::to_chars and std::from_chars for integers only.
// This header, included before every source of the web build, adds the two double overloads
// the game uses, on top of the C library: the shortest text that reads back as the same number,
// and a parse of the text as from_chars reads it (no leading space, '+' or hexadecimal).
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

// Of the fixed and the scientific forms with the fewest digits that read back exactly, the
// shorter; fixed on a tie.
inline to_chars_result to_chars(char* first, char* last, double value) {
    char scientific[32];
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
        if (std::strtod(scientific, nullptr) == value) break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    char fixed[400];
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals, value);
    const char* text = std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
    const size_t length = std::strlen(text);
    if (static_cast<ptrdiff_t>(length) > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (first == last || std::isspace(static_cast<unsigned char>(*first)) || *first == '+')
        return {first, errc::invalid_argument};
    // strtod would read "0x10" as hexadecimal; from_chars reads its "0" and stops.
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        value = digits == first ? 0.0 : -0.0;
        return {digits + 1, errc{}};
    }
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE && (parsed > 1 || parsed < -1)) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}

}  // namespace std
