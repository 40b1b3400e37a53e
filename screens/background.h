/*
 * Fills the whole layout with one picture at depth 0; the picture is chosen at construction and
 * turned into an id in onCreate, along with the size.
 */
#pragma once
#include "core/layout.h"
#include "core/pictures.h"
#include "platform/object.h"

namespace screens {

// The picture behind everything else on a screen.
class Background final : public platform::Object {
public:
    explicit Background(core::Picture look) : look_(look) {}
    const char* name() const override { return "Background"; }
    void onCreate() override {
        picture = core::pictureId(look_);
        w = core::layout::kWidth;
        h = core::layout::kHeight;
        depth = 0;
    }

private:
    core::Picture look_;
};

}  // namespace screens
