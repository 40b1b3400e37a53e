#pragma once
#include <vector>

#include "arrange/arrangement.h"
#include "core/world.h"
#include "platform/input.h"

namespace app {

// Turns the pointer's events, in the units of the arrangement on the screen, into the events
// the scene takes, in layout units, so that the rules and the journal see the layout whatever
// the arrangement. A press is mapped back through the arrangement's table for what it touches
// now (app::touchPlacement); a press on no part of the layout is ignored with the rest of its
// touch, as a press on the surround is. A move becomes the layout's moves for that straight
// path on the screen (arrange::layoutMoves: cut where it crosses from one region into
// another), each a move event. Back and the keys pass as they are.
class ArrangedInput {
public:
    // The scene's events for one event of the pointer, unstamped, in order.
    std::vector<platform::InputEvent> translate(const platform::InputEvent& event,
                                                const arrange::Arrangement& arrangement,
                                                const core::World& world, bool interstitialShowing);
    // The same, with the table and the placement given.
    std::vector<platform::InputEvent> translate(const platform::InputEvent& event,
                                                const arrange::Arrangement& arrangement,
                                                arrange::Screen screen,
                                                platform::Placement placement,
                                                double cardColumns = 0);
    // A touch is under way that reaches the scene.
    bool holding() const { return touch_ == Touch::Held; }

private:
    enum class Touch { None, Ignored, Held };
    Touch touch_ = Touch::None;
    arrange::Point screen_;  // the pointer's last place on the screen
    arrange::Point layout_;  // and where the scene last saw it
};

}  // namespace app
