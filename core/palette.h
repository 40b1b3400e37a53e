#pragma once
#include "platform/canvas.h"

// The colours the rules name for texts, tuned for the cabinet's dark background.

namespace core::palette {

inline constexpr platform::Color kBlack{0, 0, 0};
inline constexpr platform::Color kWhite{255, 255, 255};
inline constexpr platform::Color kRed{255, 64, 64};
inline constexpr platform::Color kBlue{90, 180, 255};
inline constexpr platform::Color kYellow{255, 221, 51};
inline constexpr platform::Color kGreen{64, 220, 96};
inline constexpr platform::Color kLightGreen{150, 255, 150};
inline constexpr platform::Color kOrange{255, 160, 40};

}  // namespace core::palette
