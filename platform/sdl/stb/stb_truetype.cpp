// stb_truetype's code, in a file of its own: it is not ours to hold to our warnings.
#include "platform/sdl/stb/kerning.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace platform::sdl {

// FreeType kerns from the old kern table alone, as SDL2_ttf uses it; stb_truetype would prefer
// the GPOS table, whose pairs differ.
int kernTableAdvance(const stbtt_fontinfo& info, int first, int second) {
    return info.kern ? stbtt__GetGlyphKernInfoAdvance(&info, first, second) : 0;
}

}  // namespace platform::sdl
