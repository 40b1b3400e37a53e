#include "platform/sdl/layout_fit.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

LayoutFit fitLayout(int width, int height, double layoutWidth, double layoutHeight,
                    const Insets& safe) {
    LayoutFit fit;
    fit.spaceWidth = layoutWidth;
    fit.spaceHeight = layoutHeight;
    fit.outputWidth = width;
    fit.outputHeight = height;
    // Insets are whole pixels, and never more than the output: a layout always shows.
    const int left = std::clamp(static_cast<int>(std::ceil(safe.left)), 0, width - 1);
    const int top = std::clamp(static_cast<int>(std::ceil(safe.top)), 0, height - 1);
    const int right = std::clamp(static_cast<int>(std::ceil(safe.right)), 0, width - 1 - left);
    const int bottom = std::clamp(static_cast<int>(std::ceil(safe.bottom)), 0, height - 1 - top);
    const int w = std::max(1, width - left - right);
    const int h = std::max(1, height - top - bottom);
    // As SDL works it out, in the same float arithmetic, so that a window without insets draws
    // to the pixel as it did with a logical size.
    const float wantAspect = static_cast<float>(layoutWidth) / static_cast<float>(layoutHeight);
    const float realAspect = static_cast<float>(w) / static_cast<float>(h);
    if (std::fabs(wantAspect - realAspect) < 0.0001f) {
        fit.scale = static_cast<float>(w) / static_cast<float>(layoutWidth);
        fit.box = {0, 0, w, h};
    } else if (wantAspect > realAspect) {  // bands above and below
        fit.scale = static_cast<float>(w) / static_cast<float>(layoutWidth);
        const int boxH =
            static_cast<int>(std::floor(layoutHeight * static_cast<double>(fit.scale)));
        fit.box = {0, (h - boxH) / 2, w, boxH};
    } else {  // bands left and right
        fit.scale = static_cast<float>(h) / static_cast<float>(layoutHeight);
        const int boxW = static_cast<int>(std::floor(layoutWidth * static_cast<double>(fit.scale)));
        fit.box = {(w - boxW) / 2, 0, boxW, h};
    }
    fit.box.x += left;
    fit.box.y += top;
    return fit;
}

}  // namespace platform::sdl
