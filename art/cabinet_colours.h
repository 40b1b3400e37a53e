#pragma once
#include "art/colour.h"

// The one palette of the cabinet: midnight blue glass, gold trim, casino red, cream spots.

namespace art::cabinet {

inline constexpr Rgba kNight = hex(0x070b24);
inline constexpr Rgba kMidnight = hex(0x0f1846);
inline constexpr Rgba kRoyal = hex(0x1c2f86);
inline constexpr Rgba kSky = hex(0x3f6fd8);
inline constexpr Rgba kGoldDeep = hex(0x8a5a0b);
inline constexpr Rgba kGold = hex(0xe0a526);
inline constexpr Rgba kGoldLight = hex(0xffe38a);
inline constexpr Rgba kCream = hex(0xfff3d2);
inline constexpr Rgba kAmber = hex(0xffc53d);
inline constexpr Rgba kRed = hex(0xd0142c);
inline constexpr Rgba kRedDeep = hex(0x6e0614);
inline constexpr Rgba kGreen = hex(0x1fa64a);
inline constexpr Rgba kGreenDeep = hex(0x0b5324);
inline constexpr Rgba kPurple = hex(0x7a2fc0);
inline constexpr Rgba kTeal = hex(0x119aa6);
inline constexpr Rgba kSteel = hex(0x59607a);
inline constexpr Rgba kSteelDark = hex(0x262a3b);
inline constexpr Rgba kInk = hex(0x14110c);
inline constexpr Rgba kWhite = hex(0xffffff);
inline constexpr Rgba kBlack = hex(0x000000);
inline constexpr Rgba kLed = hex(0x05060c);  // the black glass of the number displays

}  // namespace art::cabinet
