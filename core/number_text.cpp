#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace core {

std::string numberText(double value) {
    if (!std::isfinite(value)) return "0";
    // Wide enough for the widest double in fixed notation with two decimals (309 digits).
    char buffer[512];
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        const auto written =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
        return std::string(buffer, written.ptr);
    }
#if defined(__cpp_lib_to_chars)
    // Fixed notation with a precision is the exact, correctly rounded form "%.2f" gives.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, written.ptr);
#else
    // The browser build's library has no floating-point to_chars.
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
#endif
}

}  // namespace core
