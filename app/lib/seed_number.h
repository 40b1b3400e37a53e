#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// What a seed may be, as the messages that refuse one say it.
inline constexpr const char* kSeedRange = "a whole number from 0 to 18446744073709551615";

// `text` as a seed: decimal digits only (no sign, no spaces) naming a number from 0 to
// 2^64 - 1; anything else is none, never clamped or wrapped. The one reading of a seed for
// --seed, a journal's seed line and the page's ?seed=.
std::optional<std::uint64_t> seedNumber(std::string_view text);

}  // namespace app
