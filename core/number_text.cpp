#include "core/number_text.h"

#include <cmath>
#include <cstdio>

namespace core {

std::string numberText(double value) {
    if (!std::isfinite(value)) return "0";
    char buffer[512];  // room for the widest double printed in full
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value == 0 ? 0.0 : value);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.2f", value);
    }
    return buffer;
}

}  // namespace core
