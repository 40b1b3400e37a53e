#include "app/lib/seed_number.h"

#include <charconv>

namespace app {

std::optional<std::uint64_t> seedNumber(std::string_view text) {
    // from_chars takes no '+' or spaces, and no '-' for an unsigned type; a number past
    // 2^64 - 1 is a range error rather than the largest value.
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace app
