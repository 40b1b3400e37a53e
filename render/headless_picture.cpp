#include "render/headless_picture.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "core/layout.h"

namespace render {

// The renderer shows what the art paints: its painter, fonts and pictures by their own names.
using namespace art;

HeadlessPicture::TextLibrary::TextLibrary() {
    if (TTF_WasInit() == 0) started = TTF_Init() == 0;
    IMG_Init(IMG_INIT_PNG);
}

HeadlessPicture::TextLibrary::~TextLibrary() {
    if (started) TTF_Quit();
}

namespace {
int pixels(double units, float scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}
}  // namespace

HeadlessPicture::HeadlessPicture(const arrange::Arrangement& arrangement, float scale)
    : HeadlessPicture(
          pixels(arrangement.width(), scale), pixels(arrangement.height(), scale), arrangement,
          {0, 0, pixels(arrangement.width(), scale), pixels(arrangement.height(), scale)}, scale) {}

HeadlessPicture::HeadlessPicture(int width, int height, const arrange::Arrangement& arrangement,
                                 const SDL_Rect& box, float scale)
    : frame_(width, height), look_(frame_.renderer()), box_(box), scale_(scale) {
    look_.arrange(arrangement);
    look_.setScale(scale);
}

HeadlessPicture::~HeadlessPicture() = default;

void HeadlessPicture::begin() {
    // As the window draws: the space's box as the viewport, then its scale.
    SDL_Renderer* renderer = frame_.renderer();
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, &box_);
    SDL_RenderSetScale(renderer, scale_, scale_);
    look_.beginFrame();
}

void HeadlessPicture::finish(const platform::SimulatedAds& ads, bool overlayUp) {
    look_.drawAds(ads, overlayUp);
    look_.finishFrame(true);  // the surround, where the space leaves some of the picture
    look_.endFrame();
}

}  // namespace render
