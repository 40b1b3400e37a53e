#pragma once
// A picture compared with its committed copy in tests/render/reference/. When the art changes on
// purpose, run with KENO_UPDATE_REFERENCES=1 to write the new pictures there, look at them, and
// commit them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "keno_source_dir.h"

namespace testing_support {

inline const std::filesystem::path kReferencePictures =
    std::filesystem::path(KENO_SOURCE_DIR) / "tests" / "render" / "reference";

// A channel further off than `channelTolerance` counts the pixel as different; no more than
// `mostDifferent` of the pixels may be (a font library's rounding).
inline void expectLikeReference(const std::string& name, SDL_Surface* shot,
                                double mostDifferent = 0.003, int channelTolerance = 40) {
    namespace fs = std::filesystem;
    const fs::path reference = kReferencePictures / (name + ".png");
    if (std::getenv("KENO_UPDATE_REFERENCES")) {
        fs::create_directories(kReferencePictures);
        ASSERT_EQ(IMG_SavePNG(shot, reference.c_str()), 0) << SDL_GetError();
        return;
    }
    SDL_Surface* loaded = IMG_Load(reference.c_str());
    ASSERT_NE(loaded, nullptr) << "no reference picture " << reference;
    SDL_Surface* want = SDL_ConvertSurfaceFormat(loaded, shot->format->format, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(want->w, shot->w);
    ASSERT_EQ(want->h, shot->h);
    long different = 0;
    for (int y = 0; y < shot->h; ++y) {
        const auto* a = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
        const auto* b = static_cast<const Uint8*>(want->pixels) + y * want->pitch;
        for (int x = 0; x < shot->w * 4; x += 4) {
            bool off = false;
            for (int c = 0; c < 4; ++c)
                off = off || std::abs(a[x + c] - b[x + c]) > channelTolerance;
            different += off;
        }
    }
    SDL_FreeSurface(want);
    const double share = static_cast<double>(different) / (shot->w * shot->h);
    if (share > mostDifferent) {
        const fs::path got = fs::temp_directory_path() / ("keno-" + name + ".png");
        IMG_SavePNG(shot, got.c_str());
        ADD_FAILURE() << name << ": " << different << " pixels differ from " << reference
                      << "; this run's picture is " << got;
    }
}

}  // namespace testing_support
