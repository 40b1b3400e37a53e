#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/sdl/sdl_canvas.h"
#include "render/picture_book.h"

namespace render {

// Draws frames through a copy of the last one. A frame's drawing is recorded, compared with
// the frame the copy holds, and only the parts of the screen where something changed are
// drawn again into the copy (a texture of the output's size), which is then put on screen
// whole. A software renderer then fills one screen of pixels and what changed per frame,
// instead of every layer of every picture and text.
class FrameCache final : public platform::sdl::ScaledCanvas {
public:
    FrameCache(SDL_Renderer* renderer, platform::sdl::SdlCanvas& direct, PictureBook& pictures,
               SDL_Color background);
    ~FrameCache() override;
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    // Output pixels per unit of the canvas; a change draws the next frame anew.
    void setScale(float scale);
    // Starts recording a frame.
    void begin();
    void sprite(int picture, int frame, double x, double y, double w, double h) override;
    void scaledText(std::string_view text, double x, double y, platform::Color color,
                    platform::Align align, platform::FontSize size, float textScale) override;
    // Brings the copy up to the recorded frame and draws it to the renderer's output, unless
    // it looks as the frame before and `always` is false. True when it drew.
    bool show(bool always);
    // Lets go of the copy (after the renderer lost its textures); the next frame is drawn anew.
    void forget();

    // Output pixels drawn again into the copy by the last show().
    std::int64_t redrawnPixels() const { return redrawn_; }

private:
    struct Draw {
        bool isText = false;
        int picture = 0;
        int frame = 0;
        double x = 0, y = 0, w = 0, h = 0;
        std::string text;
        platform::Color color;
        platform::Align align = platform::Align::Left;
        platform::FontSize size = platform::FontSize::Small;
        float textScale = 1;
        SDL_Rect pixels{};  // the output pixels it can touch, with a pixel to spare
        bool sameAs(const Draw& o) const;
    };
    SDL_Rect pixelsOf(const SDL_FRect& box) const;
    std::vector<SDL_Rect> changedRegions() const;
    void redraw(const SDL_Rect& region);
    // The recorded frame straight to the output, with no copy.
    void drawWhole();
    void replay(const Draw& d);

    SDL_Renderer* renderer_;
    platform::sdl::SdlCanvas& direct_;
    PictureBook& pictures_;
    SDL_Color background_;
    float scale_ = 1;
    SDL_Texture* copy_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::vector<Draw> recorded_;
    std::vector<Draw> held_;  // what the copy shows
    std::int64_t redrawn_ = 0;
    bool started_ = false;  // a first frame was shown
};

}  // namespace render
