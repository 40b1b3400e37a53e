#pragma once
#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <utility>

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
    ~FontShelf();
    FontShelf(const FontShelf&) = delete;
    FontShelf& operator=(const FontShelf&) = delete;

    TTF_Font* get(Face face, int pixels);  // null if the font cannot be opened

private:
    std::map<std::pair<Face, int>, TTF_Font*> fonts_;
};

}  // namespace art
