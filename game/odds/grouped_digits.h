#pragma once
#include <cstdint>
#include <string>

namespace odds {

// 1234567 as "1,234,567": big counts for people, the same in every locale.
inline std::string grouped(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace odds
