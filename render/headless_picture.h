#pragma once
#include <SDL.h>

#include <string>

#include "platform/sdl/software_frame.h"
#include "platform/simulated_ads.h"
#include "render/game_look.h"

namespace render {

// Frames of the game drawn by SDL's software renderer into a picture of the layout's size:
// no display needed, and the same bytes on every run.
class HeadlessPicture {
public:
    HeadlessPicture() : HeadlessPicture(arrange::Arrangement::cabinet(), 1) {}
    // A picture of the arrangement's whole area at `scale` pixels to its unit.
    HeadlessPicture(const arrange::Arrangement& arrangement, float scale);
    // A picture of `width` x `height` pixels with the arrangement's space drawn in `box` at
    // `scale` pixels a unit of it, the surround around it.
    HeadlessPicture(int width, int height, const arrange::Arrangement& arrangement,
                    const SDL_Rect& box, float scale);
    ~HeadlessPicture();
    HeadlessPicture(const HeadlessPicture&) = delete;
    HeadlessPicture& operator=(const HeadlessPicture&) = delete;

    // Clears the picture; then the frame draws on canvas().
    void begin();
    platform::Canvas& canvas() { return look_.canvas(); }
    GameLook& look() { return look_; }
    // The table of the arrangement the next frame's screen takes.
    void showScreen(arrange::Screen screen) { look_.showScreen(screen); }
    // The simulated advertisements over the finished frame (the banner dimmed while the ad
    // overlay is up).
    void finish(const platform::SimulatedAds& ads, bool overlayUp);
    bool savePng(const std::string& path) const { return frame_.savePng(path); }
    SDL_Surface* surface() const { return frame_.surface(); }

private:
    struct TextLibrary {
        TextLibrary();
        ~TextLibrary();
        bool started = false;
    };
    TextLibrary text_;  // first in, last out: the fonts close before the library
    platform::sdl::SoftwareFrame frame_;
    GameLook look_;
    SDL_Rect box_;
    float scale_;
};

}  // namespace render
