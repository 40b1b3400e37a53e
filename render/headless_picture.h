#pragma once
#include <SDL.h>

#include <string>

#include "platform/sdl/software_frame.h"
#include "platform/simulated_ads.h"
#include "render/game_look.h"

namespace render {

// Frames of the game drawn by SDL's software renderer into a picture: no display needed, and
// the same bytes on every run. The picture shows an arrangement's whole area at `scale` pixels
// to its unit (the cabinet: the layout's 960 x 640 at one pixel a unit).
class HeadlessPicture {
public:
    HeadlessPicture() : HeadlessPicture(arrange::Arrangement::cabinet(), 1) {}
    HeadlessPicture(const arrange::Arrangement& arrangement, float scale);
    ~HeadlessPicture();
    HeadlessPicture(const HeadlessPicture&) = delete;
    HeadlessPicture& operator=(const HeadlessPicture&) = delete;

    // The table of the arrangement the next frame's screen takes.
    void showScreen(arrange::Screen screen) { look_.showScreen(screen); }
    // Clears the picture; then the frame draws on canvas().
    void begin();
    platform::Canvas& canvas() { return look_.canvas(); }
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
};

}  // namespace render
