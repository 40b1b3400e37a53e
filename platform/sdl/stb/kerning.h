#pragma once
#include <stb_truetype.h>

namespace platform::sdl {

// The kerning of a pair of glyphs from the font's kern table, in font units (0 without one).
int kernTableAdvance(const stbtt_fontinfo& info, int first, int second);

}  // namespace platform::sdl
