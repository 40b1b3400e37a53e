#pragma once
#include <SDL.h>

#include <memory>

#include "arrange/arrangement.h"
#include "art/fonts.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/text_cache.h"
#include "platform/simulated_ads.h"
#include "render/arranging_canvas.h"
#include "render/backdrop_spotter.h"
#include "render/frame_cache.h"
#include "render/picture_book.h"
#include "render/surround.h"

namespace render {

// The game's look on one renderer: its pictures, its four text sizes, the simulated
// advertisements drawn over the frame, and the surround of the screen's backdrop on the output
// beyond the layout (the renderer's viewport). The window and the headless pictures share it.
class GameLook {
public:
    explicit GameLook(SDL_Renderer* renderer);

    // The arrangement of the layout the frames are drawn in (the cabinet until told), and the
    // table of it the screen shown takes (before each frame's drawing). The canvas takes
    // layout units; what reaches the renderer is in the arrangement's units.
    void arrange(const arrange::Arrangement& arrangement);
    const arrange::Arrangement& arrangement() const { return arrangement_; }
    void showScreen(arrange::Screen screen) {
        screen_ = screen;
        arranging_.showScreen(screen);
    }
    arrange::Screen screen() const { return screen_; }
    // Output pixels per unit of the arrangement (per layout unit in the cabinet).
    void setScale(float scale);
    // From now on frames are drawn through a copy of the last one, redrawing only what
    // changed (for a window presenting frame after frame).
    void cacheFrames() {
        cached_ = true;
        spotter_.passTo(cache_);
    }
    // Takes the frame's drawing in layout units.
    platform::Canvas& canvas() { return arranging_; }
    FrameCache& frameCache() { return cache_; }
    const Surround& surround() const { return surround_; }
    PictureBook& pictures() { return pictures_; }
    platform::sdl::TextCache& text() { return text_; }

    // Clears the frame to the cabinet's darkest blue.
    void beginFrame();
    // Puts the frame drawn since beginFrame() on the renderer's output with its surround,
    // ready to present; false when it looks as the one before and `always` is false: then
    // nothing is drawn.
    bool finishFrame(bool always);
    // The banner strip where the game put it (dimmed with the rest of the screen while the
    // ad overlay is up), and the interstitial while it shows.
    void drawAds(const platform::SimulatedAds& ads, bool overlayUp);
    // After the frame is complete: lets go of what has not been drawn for a while.
    void endFrame();
    // Drops every texture, to be made again: the renderer lost them.
    void forget() {
        cache_.forget();
        surround_.forget();
        pictures_.forget();
        text_.forget();
    }

private:
    SDL_Renderer* renderer_;
    art::FontShelf fonts_;
    PictureBook pictures_;
    platform::sdl::TextCache text_;
    platform::sdl::SdlCanvas canvas_;
    FrameCache cache_;
    Surround surround_;
    BackdropSpotter spotter_{canvas_};
    ArrangingCanvas arranging_{spotter_, &canvas_};
    bool cached_ = false;
    arrange::Arrangement arrangement_ = arrange::Arrangement::cabinet();
    arrange::Screen screen_ = arrange::Screen::Lobby;
};

}  // namespace render
