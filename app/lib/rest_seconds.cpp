/*
 * Reads a text as a number of seconds, refusing what is out of range instead of clamping it.
 */
#include "app/lib/rest_seconds.h"

#include <charconv>

namespace app {

std::optional<unsigned> restSeconds(std::string_view text) {
    unsigned seconds = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
    // from_chars stops at the first non-digit, so "15s" leaves ptr short of end.
    if (text.empty() || ec != std::errc{} || ptr != end || seconds < 1 || seconds > 3600)
        return std::nullopt;
    return seconds;
}

}  // namespace app
