#pragma once
#include "core/layout.h"
#include "core/pictures.h"
#include "platform/object.h"

namespace game {

// A last-number marker: a picture with no behaviour. Two are placed at every settlement;
// that one exists is how the bet buttons know a game has finished.
class Crown final : public platform::Object {
public:
    const char* name() const override { return "Crown"; }
    void onCreate() override {
        picture = core::pictureId(core::Picture::Crown);
        w = core::layout::kSpotWidth;
        h = core::layout::kSpotHeight;
        depth = 20;
    }
};

}  // namespace game
