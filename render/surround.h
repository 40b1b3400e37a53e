#pragma once
#include <SDL.h>

#include <map>
#include <vector>

#include "art/fonts.h"

namespace render {

// The output around the layout, where a screen of another shape than the layout's would show
// bars: the screen's backdrop continued to the output's edges. The layout's box is the
// renderer's viewport at the time of drawing. The surround is painted once for each backdrop
// at a size and kept; a frame only copies it, around the layout and never over it.
class Surround {
public:
    Surround(SDL_Renderer* renderer, art::FontShelf& fonts, SDL_Color plain);
    ~Surround();
    Surround(const Surround&) = delete;
    Surround& operator=(const Surround&) = delete;

    // Fills the output outside the viewport with the surround of the picture `backdrop`, or
    // with the plain colour for a picture without one (-1: none). The viewport shows an area
    // of `areaWidth` x `areaHeight` units of the arrangement (the layout's, in the cabinet).
    // Leaves the renderer as it found it.
    void draw(int backdrop, double areaWidth = 960, double areaHeight = 640);
    // Lets go of every texture (after the renderer lost them, or to save memory).
    void forget();

    // How many pieces were painted since the start, for tests.
    std::size_t painted() const { return painted_; }

private:
    struct Piece {
        SDL_Rect at;  // output pixels
        SDL_Texture* texture = nullptr;
    };
    struct Place {
        int outputWidth = 0, outputHeight = 0;
        SDL_Rect box{};
        float scale = 1;
        double areaWidth = 960, areaHeight = 640;
        bool operator==(const Place& o) const {
            return outputWidth == o.outputWidth && outputHeight == o.outputHeight &&
                   SDL_RectEquals(&box, &o.box) && scale == o.scale && areaWidth == o.areaWidth &&
                   areaHeight == o.areaHeight;
        }
    };
    std::vector<Piece> paint(int backdrop) const;

    SDL_Renderer* renderer_;
    art::FontShelf& fonts_;
    SDL_Color plain_;
    Place place_;
    std::map<int, std::vector<Piece>> pieces_;  // by backdrop, for the place above
    std::size_t painted_ = 0;
};

}  // namespace render
