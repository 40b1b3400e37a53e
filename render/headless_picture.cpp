#include "render/headless_picture.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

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

HeadlessPicture::HeadlessPicture()
    : frame_(static_cast<int>(core::layout::kWidth), static_cast<int>(core::layout::kHeight)),
      look_(frame_.renderer()) {
    look_.setScale(1);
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
