#include "render/headless_picture.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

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
    : frame_(pixels(arrangement.width(), scale), pixels(arrangement.height(), scale)),
      look_(frame_.renderer()) {
    if (scale != 1) SDL_RenderSetScale(frame_.renderer(), scale, scale);
    look_.arrange(arrangement);
    look_.setScale(scale);
}

HeadlessPicture::~HeadlessPicture() = default;

void HeadlessPicture::begin() {
    look_.beginFrame();
}

void HeadlessPicture::finish(const platform::SimulatedAds& ads, bool overlayUp) {
    look_.drawAds(ads, overlayUp);
    look_.endFrame();
}

}  // namespace render
