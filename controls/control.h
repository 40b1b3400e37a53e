#pragma once
#include "core/layout.h"
#include "core/pictures.h"
#include "core/world.h"
#include "platform/object.h"

namespace controls {

// Looks of a two-frame button.
inline constexpr int kEnabledLook = 0;
inline constexpr int kDisabledLook = 1;
// Buttons stand over the background and under the last-number markers.
inline constexpr int kControlDepth = 10;

// A button of a screen: a picture in its box of the layout. Each one chooses its look on
// every frame in onStep and tests its own conditions when pressed.
class Control : public platform::Object {
public:
    explicit Control(core::World& world) : world_(world) {}

protected:
    void setUp(core::Picture look, int frames, const core::layout::Rect& box) {
        setUp(core::pictureId(look), frames, box);
    }
    void setUp(int look, int frames, const core::layout::Rect& box) {
        picture = look;
        frameCount = frames;
        w = box.w;
        h = box.h;
        depth = kControlDepth;
    }
    core::World& world_;
};

}  // namespace controls
