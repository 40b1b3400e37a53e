/*
 * Turns input at screen points into input at layout points, following a touch from press to
 * release. The first translate works out the screen, the placement and the card columns from the
 * world, and the second does the mapping. The press decides in touch_ whether the touch counts,
 * and later moves and the release go by that and by the last point kept in both spaces.
 */
#include "app/lib/arranged_input.h"

#include "app/lib/arranged_view.h"
#include "arrange/touch_path.h"

namespace app {

using platform::InputEvent;
using Kind = InputEvent::Kind;

std::vector<InputEvent> ArrangedInput::translate(const InputEvent& event,
                                                 const arrange::Arrangement& arrangement,
                                                 const core::World& world,
                                                 bool interstitialShowing) {
    return translate(event, arrangement, arrangedScreen(world),
                     touchPlacement(world, interstitialShowing), touchedCardColumns(world));
}

std::vector<InputEvent> ArrangedInput::translate(const InputEvent& event,
                                                 const arrange::Arrangement& arrangement,
                                                 arrange::Screen screen,
                                                 platform::Placement placement,
                                                 double cardColumns) {
    // The cabinet's space is the layout itself: its points pass exactly as they are (through
    // the axes x * 960 / 960 may differ in the last bit), every move as it came.
    if (arrangement.kind() == arrange::Kind::Cabinet) {
        if (event.kind == Kind::Press) touch_ = Touch::Held;
        if (event.kind == Kind::Release) touch_ = Touch::None;
        return {event};
    }
    const arrange::Point at{event.x, event.y};
    const std::vector<arrange::Region> card = arrangement.cardColumns(screen, cardColumns);
    switch (event.kind) {
        case Kind::Press: {
            const auto p = arrangement.toLayout(screen, at, placement, card);
            // A press that falls on no layout point is dropped and marked Ignored, so the moves
            // and the release that follow it are dropped too.
            touch_ = p ? Touch::Held : Touch::Ignored;
            if (!p) return {};
            screen_ = at;
            layout_ = *p;
            return {{Kind::Press, p->x, p->y, event.frame}};
        }
        case Kind::Move: {
            if (touch_ != Touch::Held) return {};
            std::vector<InputEvent> out;
            // One move on the screen may become several layout moves or none. layout_ ends at the
            // last one sent, while screen_ takes the new point either way.
            for (const arrange::Point& p :
                 arrange::layoutMoves(arrangement, screen, layout_, screen_, at, placement, card)) {
                out.push_back({Kind::Move, p.x, p.y, event.frame});
                layout_ = p;
            }
            screen_ = at;
            return out;
        }
        case Kind::Release: {
            const bool held = touch_ == Touch::Held;
            touch_ = Touch::None;
            if (!held) return {};
            // The release is sent at the last layout point given out, so it needs no mapping of
            // its own and cannot fail to find a point.
            return {{Kind::Release, layout_.x, layout_.y, event.frame}};
        }
        case Kind::Back:
        case Kind::Key:
        case Kind::Reminder:
            break;
    }
    // Back, Key and Reminder events pass unchanged and leave the touch as it was.
    return {event};
}

}  // namespace app
