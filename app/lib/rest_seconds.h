#pragma once
#include <optional>
#include <string_view>

namespace app {

// What --rest-after and the page's ?rest= may be, as the messages that refuse one say it.
inline constexpr const char* kRestSecondsRange = "whole seconds from 1 to 3600";

// `text` as the seconds without a touch or key before the window's idle motion rests: decimal
// digits only, from 1 to an hour; anything else is none.
std::optional<unsigned> restSeconds(std::string_view text);

}  // namespace app
