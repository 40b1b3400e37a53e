#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "art/fonts.h"
#include "art/paintings.h"
#include "platform/sdl/picture_source.h"
#include "render/picture_request.h"

namespace render {

// The game's pictures as textures: each (picture, frame) is painted the first time it is
// drawn, at the output's pixel density, and kept; a new density paints them again. Large
// pictures not drawn for a while are let go, so the curtains do not hold memory all game.
class PictureBook final : public platform::sdl::PictureSource {
public:
    PictureBook(SDL_Renderer* renderer, art::FontShelf& fonts);
    ~PictureBook() override;
    PictureBook(const PictureBook&) = delete;
    PictureBook& operator=(const PictureBook&) = delete;

    void setScale(float scale);
    // Spots shown by an arrangement have their rounds fitted to their cells.
    void fitSpots(bool fitted) { spotFrames_ = fitted ? art::kSpotFitted : 0; }
    void draw(int picture, int frame, const SDL_FRect& box) override;
    // Paints ahead of need, so the first frame that shows the picture does not wait for it.
    void prepare(int picture, int frame, float w, float h);
    // Takes the pictures `ahead` painted (at the same size and scale) rather than painting
    // them again; null: paints every picture itself.
    void paintAheadBy(PaintedAhead* ahead) { ahead_ = ahead; }
    // Keeps a picture drawn from a copy elsewhere from being let go as unused.
    void touch(int picture, int frame, float w, float h);
    // Call once per presented frame.
    void endFrame();
    // Lets go of every texture (after the renderer lost them); they are painted again.
    void forget() { clear(); }

    // Pictures painted here, not counting those taken from a PaintAhead.
    std::size_t painted() const { return paintings_; }
    std::size_t held() const { return textures_.size(); }

private:
    // Picture, frame, and width and height in output pixels: a picture is painted for the
    // size it is shown at, fractions of a unit included.
    using Key = std::tuple<int, int, int, int>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    Entry& entry(int picture, int frame, float w, float h);
    Key keyOf(int picture, int frame, float w, float h) const;
    void clear();

    SDL_Renderer* renderer_;
    art::FontShelf& fonts_;
    float scale_ = 1;
    int spotFrames_ = 0;  // added to the frames of a spot's layers
    std::map<Key, Entry> textures_;
    std::uint64_t frame_ = 0;
    std::size_t paintings_ = 0;
    PaintedAhead* ahead_ = nullptr;
};

}  // namespace render
