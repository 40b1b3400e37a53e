#pragma once
#include "core/layout.h"
#include "core/pictures.h"
#include "platform/object.h"

namespace game {

// A last-number marker: a picture with no behaviour. Two are placed at every settlement, one
// on the last ball's spot and one beside the board's label; that one exists is how the bet
// buttons know a game has finished.
class Crown final : public platform::Object {
public:
    // The spot it stands on, or 0 for the marker beside the label. (Not its number(): the
    // stored replays hold every crown's number as 0.)
    explicit Crown(int onSpot = 0) : spot(onSpot) {}
    const int spot;

    const char* name() const override { return "Crown"; }
    void onCreate() override {
        picture = core::pictureId(core::Picture::Crown);
        w = core::layout::kSpotWidth;
        h = core::layout::kSpotHeight;
        depth = 20;
    }
};

}  // namespace game
