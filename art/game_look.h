#pragma once
#include <SDL.h>

#include <memory>

#include "art/fonts.h"
#include "art/frame_cache.h"
#include "art/picture_book.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/text_cache.h"
#include "platform/simulated_ads.h"

namespace art {

// The game's look on one renderer: its pictures, its four text sizes and the simulated
// advertisements drawn over the frame. The window and the headless pictures share it.
class GameLook {
public:
    explicit GameLook(SDL_Renderer* renderer);

    // Output pixels per layout unit.
    void setScale(float scale);
    // From now on frames are drawn through a copy of the last one, redrawing only what
    // changed (for a window presenting frame after frame).
    void cacheFrames() { cached_ = true; }
    platform::Canvas& canvas() {
        return cached_ ? static_cast<platform::Canvas&>(cache_) : canvas_;
    }
    PictureBook& pictures() { return pictures_; }
    platform::sdl::TextCache& text() { return text_; }

    // Clears the frame to the cabinet's darkest blue, letterbox included.
    void beginFrame();
    // Puts the frame drawn since beginFrame() on the renderer's output, ready to present;
    // false when it looks as the one before and `always` is false: then nothing is drawn.
    bool finishFrame(bool always) { return cached_ ? cache_.show(always) : true; }
    // The banner strip where the game put it, and the interstitial while it shows.
    void drawAds(const platform::SimulatedAds& ads);
    // After the frame is complete: lets go of what has not been drawn for a while.
    void endFrame();
    // Drops every texture, to be made again: the renderer lost them.
    void forget() {
        cache_.forget();
        pictures_.forget();
        text_.forget();
    }

private:
    SDL_Renderer* renderer_;
    FontShelf fonts_;
    PictureBook pictures_;
    platform::sdl::TextCache text_;
    platform::sdl::SdlCanvas canvas_;
    FrameCache cache_;
    bool cached_ = false;
};

}  // namespace art
