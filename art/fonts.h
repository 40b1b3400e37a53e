#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <utility>

#include "platform/sdl/font_face.h"

namespace art {

// The two faces of the game, embedded in the binary: Lato Black for the screens' text,
// Bebas Neue Bold for the labels and numbers painted on the pictures.
enum class Face { Body, Title };

struct FontBytes {
    const unsigned char* data;
    std::size_t size;
};
FontBytes fontBytes(Face face);

// Fonts opened at a pixel size, kept for the life of the shelf.
class FontShelf {
public:
    FontShelf() = default;
    FontShelf(const FontShelf&) = delete;
    FontShelf& operator=(const FontShelf&) = delete;

    platform::sdl::FontFace* get(Face face, int pixels);  // null if the font cannot be opened

private:
    std::map<std::pair<Face, int>, std::unique_ptr<platform::sdl::FontFace>> fonts_;
};

}  // namespace art
