#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

enum class Align { Left, Center, Right };

// Text sizes, from the HUD's small labels up to the bonus total over the win curtain.
enum class FontSize { Small, Medium, Large, Huge };

// How an object's drawing is placed on a screen that arranges the layout (see arrange/): in
// its place (each picture and text by the part of the layout it stands in), over the whole
// game (a curtain, falling coins), in its middle at one scale (the ad overlay's summary and
// its button), or centred in the room an open panel's card takes.
enum class Placement { InPlace, OverAll, Middle, Centred };

// Everything a screen draws goes through this. Coordinates are layout units (960 x 640),
// x to the right and y downward; a picture is placed by its top-left corner.
class Canvas {
public:
    virtual ~Canvas() = default;
    // Picture `picture` (an id of the game's picture list), frame `frame`, in the box x, y, w, h.
    virtual void sprite(int picture, int frame, double x, double y, double w, double h) = 0;
    // Text whose top edge is at y; x is its left edge, centre or right edge by `align`.
    // A '\n' starts a new line.
    virtual void text(std::string_view text, double x, double y, Color color, Align align,
                      FontSize size) = 0;
    // How what is drawn next is placed; a canvas of the layout itself ignores it.
    virtual void setPlacement(Placement) {}
    // What is drawn next is a card in two columns, the second from `x` (layout units): a
    // narrow screen may show them one above the other. Until the next placement.
    virtual void setCardColumns(double /*x*/) {}
};

}  // namespace platform
